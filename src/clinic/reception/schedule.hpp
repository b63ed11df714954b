#pragma once

#include <vector>

namespace dovrana {

class Context;
class Random;
struct Clinic;

// Who comes next and which doctor is away. Both lists live in the session record, and both are
// taken from their end.

/// The numbers 1 to `n` in random order.
std::vector<int> generate_random(Random& random, int n);

/// Moves the out-of-office mark on if its day is over, and gives the door that has it now.
int rotate_out_of_office(Context& context);

/// Takes the next patient's door from the queue. It is not the door that is `out` of office twice
/// in a row, nor for the first patient of a run.
int draw_door(Clinic& clinic, int out);

/// The door of a patient who replaces one sent away: any but `out`. This empties the queue.
int draw_replacement_door(Context& context, int out);

/// Whether there is a gift to open: once a day.
bool is_gift_due(Context& context);

}  // namespace dovrana
