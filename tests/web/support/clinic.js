// What the reception asks of a player.
import { Game, sleep, until } from './browser.js';

const unlockWidth = 172; // the out-of-office popup's button, at its full size

const doors = {
    'icon_dust.png': 'door_mng_dust.png',
    'icon_peenuts.png': 'door_mng_peenuts.png',
    'icon_seafood.png': 'door_mng_seafood.png',
    'icon_bee.png': 'door_mng_bee.png',
};

/// Through the door that the patient's bubble asks for, as a child would: tapping again when a tap
/// did nothing (the doors ignore touches while the gift box hands out its stars), paying for a door
/// that is out of office, and sending the patient away when the stars are too few.
export async function enterWantedDoor(game) {
    const tapAgainAfter = 3000;
    let look;
    let tapped = 0;
    let paid = false; // the popup's button has been tapped
    let shutSincePaid = false;
    try {
        return await until('a minigame', async () => {
            look = await game.look();
            if (look.scene.startsWith('minigame_')) return look.scene;
            if (look.alert) {
                await answer(game, look.alert);
                return false;
            }
            const unlock = Game.find(look, 'unlock_buttom.png');
            if (unlock) {
                // Only once the popup has grown does its button take a touch.
                const [left, , right] = unlock.bounds;
                if (right - left < unlockWidth / 2) return false;
                if (shutSincePaid) {
                    // It shut once without a room, as the stars were too few: the next patient.
                    paid = shutSincePaid = false;
                    await game.tapNode(Game.find(look, 'button_x_exit.png'));
                } else if (!paid || Date.now() - tapped > tapAgainAfter) {
                    paid = true;
                    await game.tapNode(unlock);
                    tapped = Date.now();
                }
                await sleep(300);
                return false;
            }
            shutSincePaid = paid;
            const icon = Game.find(look, 'bubble.png') && Object.keys(doors).find((each) => Game.find(look, each));
            if (icon && Date.now() - tapped > tapAgainAfter) {
                await game.tapNode(Game.find(look, doors[icon]));
                tapped = Date.now();
            }
            await sleep(300);
            return false;
        }, 90);
    } catch (error) {
        throw new Error(`${error.message}; last seen: ${seen(look)}`);
    }
}

/// Answers an alert as a child who wants to play on: "No", else its last button.
export async function answer(game, alert) {
    await game.tapOn(alert.buttons.find((label) => label === 'No') ?? alert.buttons.at(-1));
}

/// What a look shows, in a line: its scene, any alert, and the pictures and texts of its nodes.
export function seen(look) {
    if (!look) return 'nothing';
    const shown = look.nodes.map((node) => node.text ?? node.image?.split('/').at(-1)).filter(Boolean);
    const alert = look.alert ? ` alert ${JSON.stringify(look.alert)}` : '';
    return `${look.scene}${alert}: ${[...new Set(shown)].join(' ')}`;
}

