/*
 * Decides which room is out of office, which room a patient needs and whether the daily gift is
 * due. Vacations and requests are two lists in the session, both used up from the back and
 * refilled with shuffled door numbers. A time stamp in a file of its own tells when the current
 * vacation list has lasted a day. rotate_out_of_office() has to run before a door is drawn, since
 * both draws take its result.
 */
#include "clinic/reception/schedule.hpp"

#include "clinic/clinic.hpp"
#include "clinic/reception/doors.hpp"
#include "toolkit/stored_values.hpp"

namespace dovrana {
namespace {

constexpr int doors_with_vacations = 3;
constexpr const char* stamp_file = "last_vac.dat";
constexpr const char* stamp_key = "last_update";

std::optional<UnixTime> read_stamp(Context& context) {
    if (!context.utils.fileExists(stamp_file)) return std::nullopt;
    const auto record = context.load_save.Load(stamp_file);
    // Without a file or a readable record there is no stamp, which makes the caller refill and
    // write one.
    return record ? as_date(record->number(stamp_key)) : std::nullopt;
}

void refill_vacations(Context& context) {
    std::vector<int>& vacations = context.session.vacation_suggestions;
    // A list that still has entries is kept, and just the stamp is renewed.
    if (vacations.empty()) {
        vacations = generate_random(context.engine().random, doors_with_vacations);
        context.utils.saveSession();
    }
    context.load_save.Save({.values = {{stamp_key, static_cast<double>(context.now())}}},
                           stamp_file);
}

int take_next(Context& context) {
    // The list must not be empty here; both callers fill it first.
    const int door = context.session.suggestions.back();
    context.session.suggestions.pop_back();
    context.utils.saveSession();
    return door;
}

}  // namespace

// Returns the numbers 1 to n in random order by drawing again on a repeat. For n = 3, the draws 2,
// 2, 1, 3 give {2, 1, 3}, of which the callers use 3 first.
std::vector<int> generate_random(Random& random, int n) {
    std::vector<int> numbers;
    while (std::ssize(numbers) < n) {
        const int number = random.between(1, n);
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

int rotate_out_of_office(Context& context) {
    std::vector<int>& vacations = context.session.vacation_suggestions;
    const auto stamp = read_stamp(context);
    // Only a refill is stamped: once its day is over, every visit moves the mark on.
    if (stamp && *stamp + seconds_per_day <= context.now() && !vacations.empty()) {
        vacations.pop_back();
        context.utils.saveSession();
    }
    if (!stamp || vacations.empty()) refill_vacations(context);
    context.debug_log(reception_tag, "vacation length " + std::to_string(vacations.size()));
    // The refill above guarantees an entry. With {2, 1, 3}, room 3 is out first, then 1, then 2.
    return vacations.back();
}

int draw_door(Clinic& clinic, int out) {
    Context& context = clinic.context;
    Random& random = context.engine().random;
    std::vector<int>& queue = context.session.suggestions;

    // Keeps two patients in a row from asking for the room that is out.
    if (clinic.last_suggestion == out && !queue.empty() && queue.back() == out) queue.pop_back();
    if (queue.empty()) queue = generate_random(random, door_count);
    if (std::exchange(context.reopened, false)) {
        context.debug_log(reception_tag, "game reopened");
        // Starting from out makes the loop draw at least once; with 2 out, the result is 1 or 3.
        int door = out;
        while (door == out) door = random.between(1, doors_with_vacations);
        // Added at the back, this door is the next one taken, ahead of the rest of the list.
        queue.push_back(door);
    }
    return clinic.last_suggestion.emplace(take_next(context));
}

int draw_replacement_door(Context& context, int out) {
    const int door = context.engine().random.between(1, door_count - 1);
    // Numbers from out upwards move up by one, so a single draw is enough: with 2 out, the draws
    // 1, 2, 3 become 1, 3, 4. The old list is dropped, and the next draw_door() starts a new one.
    context.session.suggestions = {door < out ? door : door + 1};
    return take_next(context);
}

bool is_gift_due(Context& context) {
    context.database.new_record();
    // Without a recorded gift the time counts as 0, so a new player's gift is due at once.
    return context.tovaro_settings.debug ||
           context.database.getGift().value_or(0) + seconds_per_day <= context.now();
}

}  // namespace dovrana
