#include "toolkit/database.hpp"

#include "toolkit/stored_values.hpp"

namespace dovrana {
namespace {

constexpr const char* file_name = "options.data";
constexpr const char* choice_key = "rate_dialog_choice";
constexpr const char* rate_date_key = "rate_dialog_first_show_date";
constexpr const char* gift_date_key = "gift_last_show_date";

}  // namespace

bool Database::new_record() {
    if (as_date(read().number(rate_date_key))) return true;
    return setRateDialog(getRateDialog().choice, platform_.system.now());
}

Database::RateDialog Database::getRateDialog() const {
    const KeyValues record = read();
    return {static_cast<RateChoice>(as_whole(record.number(choice_key), 1, 2).value_or(1)),
            as_date(record.number(rate_date_key)).value_or(platform_.system.now())};
}

bool Database::setRateDialog(RateChoice choice, UnixTime date) {
    return update(
        {{choice_key, static_cast<double>(choice)}, {rate_date_key, static_cast<double>(date)}});
}

std::optional<UnixTime> Database::getGift() const {
    return as_date(read().number(gift_date_key));
}

bool Database::setGift(UnixTime date) {
    return update({{gift_date_key, static_cast<double>(date)}});
}

KeyValues Database::read() const {
    if (!platform_.files.exists(Directory::documents, file_name)) return {};
    return load_save_.Load(file_name).value_or(KeyValues{});
}

bool Database::update(const KeyValues::Members& changes) {
    KeyValues record = read();
    for (const auto& [key, value] : changes) record.values[key] = value;
    return load_save_.Save(record, file_name);
}

}  // namespace dovrana
