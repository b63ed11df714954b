// What the reception asks of a player.
import { Game, sleep, until } from './browser.js';

const doors = {
    'icon_dust.png': 'door_mng_dust.png',
    'icon_peenuts.png': 'door_mng_peenuts.png',
    'icon_seafood.png': 'door_mng_seafood.png',
    'icon_bee.png': 'door_mng_bee.png',
};

/// Through the door that the patient's bubble asks for, unlocking it if it is closed.
export async function enterWantedDoor(game) {
    const icon = await until('the patient to ask for a door', async () => {
        const look = await game.look();
        return Game.find(look, 'bubble.png') && Object.keys(doors).find((each) => Game.find(look, each));
    });
    await game.tapOn(doors[icon]);
    return until('a minigame', async () => {
        const scene = await game.scene();
        if (scene.startsWith('minigame_')) return scene;
        if (await game.sees('unlock_buttom.png')) await game.tapOn('unlock_buttom.png');
        await sleep(300);
        return false;
    });
}

