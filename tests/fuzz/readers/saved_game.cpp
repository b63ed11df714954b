#include "clinic/reception/doors.hpp"
#include "clinic/reception/schedule.hpp"
#include "clinic/star_counter.hpp"
#include "clinic/title/title_parts.hpp"
#include "fuzz/readers/plays.hpp"
#include "toolkit/stored_values.hpp"

namespace dovrana::fuzz {
namespace {

void visit_reception(Run& run, Clinic& clinic) {
    Context& context = run.context;
    if (is_gift_due(context)) context.database.setGift(context.now());
    const int out = rotate_out_of_office(context);
    for (const int door : {out, draw_door(clinic, out), draw_door(clinic, out)}) {
        run.sandbox.expect(door >= 1 && door <= door_count, "a door that is not there");
    }
    run.sandbox.expect(draw_replacement_door(context, out) != out, "sent to an absent doctor");

    context.utils.showRateDialog = true;
    if (context.utils.rateDialog()) run.engine.alerts.answer(2);
}

/// Starts the game, and plays on whatever was saved. Gives what `look` says of it at the start.
template <class Look>
bool play_saved_game(Sandbox& sandbox, Look look) {
    Modules modules = standard_modules();
    modules.scenes = {};
    Run run(sandbox, modules);
    Clinic clinic(run.context);
    const bool used = look(clinic);

    run.context.sounds.bgMusic("bg_music");
    run.tap(add_music_toggle(run.context, run.engine.stage.root).position());
    visit_reception(run, clinic);
    run.engine.on_app_event(AppEvent::suspend);
    sandbox.system.pass(25h);
    run.engine.on_app_event(AppEvent::resume);
    visit_reception(run, clinic);
    run.wait(100ms);

    const std::string saved = sandbox.files.documents.at("session.dat");
    run.context.utils.loadSession();
    run.context.utils.saveSession();
    sandbox.expect(sandbox.files.documents.at("session.dat") == saved, "not read as it was saved");
    run.engine.shut_down();  // while the clinic is still there
    return used;
}

}  // namespace

bool play_session(Sandbox& sandbox) {
    return play_saved_game(
        sandbox, [](const Clinic& clinic) { return !clinic.context.session.suggestions.empty(); });
}

bool play_coins(Sandbox& sandbox) {
    return play_saved_game(sandbox, [&sandbox](Clinic& clinic) {
        Wallet& wallet = clinic.lib_coins;
        wallet.load();
        auto& counter = clinic.context.engine().stage.root.add<StarCounter>(clinic);
        const int coins = wallet.get_coins();
        sandbox.expect(coins >= 0 && coins <= Wallet::max_coins, "stars out of range");

        counter.add_coins();
        wallet.load();
        sandbox.expect(wallet.get_coins() > coins || coins == Wallet::max_coins, "a star is lost");
        return coins > Wallet::starting_coins;
    });
}

bool play_options(Sandbox& sandbox) {
    return play_saved_game(sandbox, [&sandbox](const Clinic& clinic) {
        Database& database = clinic.context.database;
        const bool had_gift = database.getGift().has_value();
        database.new_record();
        const UnixTime date = clinic.context.now() - seconds_per_day;
        database.setGift(date);
        sandbox.expect(database.getGift() == date, "the gift's date is lost");
        return had_gift;
    });
}

bool play_vacation(Sandbox& sandbox) {
    sandbox.files.documents["session.dat"] = R"({"vacation_suggestions": [1, 2, 3]})";
    return play_saved_game(
        sandbox, [](const Clinic& clinic) { return rotate_out_of_office(clinic.context) == 2; });
}

}  // namespace dovrana::fuzz
