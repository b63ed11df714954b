/*
 * Tries the files in which the game keeps its progress: tables, session, coins, options and the
 * doctors' vacations. The play functions start a game on the saved data, mostly through
 * play_saved_game, which goes on over a suspend of more than a day. The probe functions call the
 * code that reads one file on a bench. Most checks are round trips: what was written must come
 * back the same.
 */
#include "clinic/reception/doors.hpp"
#include "clinic/reception/schedule.hpp"
#include "clinic/star_counter.hpp"
#include "clinic/title/title_parts.hpp"
#include "fuzz/readers/bench.hpp"
#include "fuzz/readers/plays.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana::fuzz {
namespace {

void visit_reception(Run& run, Clinic& clinic) {
    Context& context = run.context;
    if (is_gift_due(context)) context.database.setGift(context.now());
    const int out = rotate_out_of_office(context);
    // Both the absent doctor's door and two drawn ones must be real doors, whatever the saved data
    // said.
    for (const int door : {out, draw_door(clinic, out), draw_door(clinic, out)}) {
        run.sandbox.expect(door >= 1 && door <= door_count, "a door that is not there");
    }
    run.sandbox.expect(draw_replacement_door(context, out) != out, "sent to an absent doctor");

    // Switched on by hand, so that the dialog is asked for on every visit and not only when the
    // game would bring it up.
    context.utils.showRateDialog = true;
    if (context.utils.rateDialog()) run.engine.alerts.answer(2);
}

/// Starts the game, and plays on whatever was saved. Gives what `look` says of it at the start.
template <class Look>
bool play_saved_game(Sandbox& sandbox, Look look) {
    Modules modules = standard_modules();
    // Without scenes the game's modules still run, but the rooms are left out.
    modules.scenes = {};
    Run run(sandbox, modules);
    Clinic clinic(run.context);
    // Asked before anything below changes the state, so the answer tells of the saved data alone.
    const bool used = look(clinic);

    run.context.sounds.bgMusic("bg_music");
    run.tap(add_music_toggle(run.context, run.engine.stage.root).position());
    visit_reception(run, clinic);
    run.engine.on_app_event(AppEvent::suspend);
    // 25 hours are more than a day, so the second visit falls on a later date than the first.
    sandbox.system.pass(25h);
    run.engine.on_app_event(AppEvent::resume);
    visit_reception(run, clinic);
    run.wait(100ms);

    // The session must have been saved by now, as at() throws when the file is missing. Loading
    // that text and saving it again has to give the same bytes.
    const std::string saved = sandbox.files.documents.at("session.dat");
    run.context.utils.loadSession();
    run.context.utils.saveSession();
    sandbox.expect(sandbox.files.documents.at("session.dat") == saved, "not read as it was saved");
    // The clinic is declared after the run and so is destroyed before it; leaving the shutdown to
    // the run's end would be too late.
    run.engine.shut_down();  // while the clinic is still there
    return used;
}

/// What the game saves of a table that it has read, it reads back.
bool reread_table(Sandbox& sandbox, Context& context) {
    const auto table = context.utils.loadTable("table.json");
    if (!table) return false;
    const bool saved = context.utils.saveTable(*table, "table.json");
    // The second load only has to succeed; the contents are not compared.
    sandbox.expect(saved && context.utils.loadTable("table.json"), "a table not read back");
    return true;
}

}  // namespace

bool play_table(Sandbox& sandbox) {
    Run run(sandbox);
    return reread_table(sandbox, run.context);
}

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
        // Loads again, so that the check covers what was stored. At the maximum the count cannot
        // grow, hence the exception.
        wallet.load();
        sandbox.expect(wallet.get_coins() > coins || coins == Wallet::max_coins, "a star is lost");
        return coins > Wallet::starting_coins;
    });
}

bool play_options(Sandbox& sandbox) {
    return play_saved_game(sandbox, [&sandbox](const Clinic& clinic) {
        Database& database = clinic.context.database;
        // Must be read before setGift below, after which there is a date whatever the file held.
        const bool had_gift = database.getGift().has_value();
        database.new_record();
        const UnixTime date = clinic.context.now() - seconds_per_day;
        database.setGift(date);
        sandbox.expect(database.getGift() == date, "the gift's date is lost");
        return had_gift;
    });
}

bool play_vacation(Sandbox& sandbox) {
    // The session is fixed, so that the input decides nothing but the stamp in last_vac.dat.
    sandbox.files.documents["session.dat"] = R"({"vacation_suggestions": [1, 2, 3]})";
    return play_saved_game(
        sandbox, [](const Clinic& clinic) { return rotate_out_of_office(clinic.context) == 2; });
}

}  // namespace dovrana::fuzz

namespace dovrana::fuzz {
namespace {

/// Whatever a file held, what the game saves of it is read back as it was saved.
void expect_saved_as_read(Bench& bench) {
    Context& context = bench.context;
    auto& documents = bench.sandbox.files.documents;
    // The first save puts the data into the game's own form. Only that text has to survive a load
    // and a save; the input's own bytes are not compared with it.
    context.utils.saveSession();
    const std::string saved = documents.at("session.dat");
    context.utils.loadSession();
    context.utils.saveSession();
    bench.sandbox.expect(documents.at("session.dat") == saved, "not read as it was saved");
}

}  // namespace

bool probe_table(Bench& bench) {
    return reread_table(bench.sandbox, bench.context);
}

bool probe_session(Bench& bench) {
    Context& context = bench.context;
    // The bench's game started before this input was placed, and the reset put back its old
    // session, so the file has to be loaded here.
    context.utils.loadSession();
    const bool used = !context.session.suggestions.empty();
    const int out = rotate_out_of_office(context);
    bench.sandbox.expect(out >= 1 && out <= 3, "a door that is not there");
    expect_saved_as_read(bench);
    return used;
}

bool probe_coins(Bench& bench) {
    Wallet wallet(bench.context);
    wallet.load();
    const int coins = wallet.get_coins();
    bench.sandbox.expect(coins >= 0 && coins <= Wallet::max_coins, "stars out of range");
    wallet.give_coins(1);

    // A second wallet knows nothing of the first, so the added star can only reach it through what
    // was stored.
    Wallet again(bench.context);
    again.load();
    bench.sandbox.expect(again.get_coins() > coins || coins == Wallet::max_coins, "a star is lost");
    return coins > Wallet::starting_coins;
}

bool probe_options(Bench& bench) {
    Database& database = bench.context.database;
    const bool had_gift = database.getGift().has_value();
    database.new_record();
    // Kept from before the gift is set, to show that writing the one record leaves the other as it
    // was.
    const auto [choice, since] = database.getRateDialog();

    const UnixTime date = bench.context.now();
    database.setGift(date);
    bench.sandbox.expect(database.getGift() == date, "the gift's date is lost");
    const auto rate_dialog = database.getRateDialog();
    bench.sandbox.expect(rate_dialog.choice == choice && rate_dialog.date == since,
                         "the rate dialog's record is lost");
    return had_gift;
}

bool probe_vacation(Bench& bench) {
    Context& context = bench.context;
    // Set in memory rather than in session.dat, because the bench has its session loaded already.
    context.session.vacation_suggestions = {1, 2, 3};
    const int out = rotate_out_of_office(context);
    bench.sandbox.expect(out >= 1 && out <= 3, "a door that is not there");
    // Whatever stamp the input held, there must be one to load after the rotation.
    bench.sandbox.expect(context.load_save.Load("last_vac.dat").has_value(), "no stamp kept");
    return out == 2;
}

}  // namespace dovrana::fuzz
