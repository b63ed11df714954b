#pragma once

namespace dovrana {

class Context;

/// The player's stars. Every change is saved at once.
class Wallet {
public:
    static constexpr int max_coins = 999'999;
    static constexpr int starting_coins = 10;

    explicit Wallet(Context& context) : context_(context) {}

    /// Reads the count from its file, unless the one in memory is newer than that.
    void load();

    int get_coins() const;

    // Each gives the new count, which only `set_coins` lets leave its range.
    int give_coins(int n = 1);
    int take_coins(int n = 1);
    int set_coins(int n = 0);

private:
    int store(int coins);
    void log(const char* what, int number) const;

    Context& context_;
    int coins_ = 0;
    bool unsaved_ = false;
};

}  // namespace dovrana
