/*
 * Keeps the star count in memory and writes it to a file on every change through `store`. A failed
 * write sets `unsaved_`, and `load` then writes again where it would otherwise read an older
 * count.
 */
#include "clinic/wallet.hpp"

#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr std::string_view file_name = "coins.dat";

// Takes a double so that a sum cannot overflow an int before it is clamped: 999,990 and 20 give
// 999,999.
int in_range(double coins) {
    return static_cast<int>(std::clamp<double>(coins, 0, Wallet::max_coins));
}

}  // namespace

void Wallet::load() {
    if (unsaved_) {
        store(coins_);
    } else if (!context_.utils.fileExists(file_name)) {
        store(starting_coins);
    } else {
        const auto record = context_.utils.loadTable(file_name);
        // A file that cannot be read or has no number counts as 0, not as the starting 10.
        coins_ = record ? in_range(as_number(member(*record, "coins")).value_or(0)) : 0;
        log("Loading coins: ", coins_);
    }
}

int Wallet::get_coins() const {
    log("Current coins: ", coins_);
    return coins_;
}

int Wallet::give_coins(int n) {
    log("Giving coins:  ", n);
    return store(in_range(static_cast<double>(coins_) + n));
}

int Wallet::take_coins(int n) {
    log("Taking coins:  ", n);
    return store(in_range(static_cast<double>(coins_) - n));
}

int Wallet::set_coins(int n) {
    log("Setting coins: ", n);
    return store(n);
}

int Wallet::store(int coins) {
    coins_ = coins;
    log("Saving coins:  ", coins);
    unsaved_ = !context_.utils.saveTable({{"coins", coins}}, file_name);
    return coins;
}

void Wallet::log(const char* what, int number) const {
    context_.debug_log("LIB_COINS", what + std::to_string(number));
}

}  // namespace dovrana
