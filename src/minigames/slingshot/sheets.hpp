#pragma once

#include "engine/sprite.hpp"

namespace dovrana {

struct bee_UntitledSheet {
    static constexpr auto image = "sprite_bee/bee_UntitledSheet.png";

    static SheetLayout getSpriteSheetData() {
        return {
            .sheet_size = {17, 34}, .frame_size = {15, 8}, .frames = {{2, 2}, {2, 14}, {2, 26}}};
    }
};

struct behive_explosion_UntitledSheet {
    static constexpr auto image = "sprite_explosion/behive/behive_explosion_UntitledSheet.png";

    static SheetLayout getSpriteSheetData() {
        return {
            .sheet_size = {778, 938},
            .frame_size = {256, 231},
            .frames = {
                {2, 2}, {262, 2}, {522, 2}, {2, 237}, {2, 472}, {2, 707}, {262, 237}, {522, 237}}};
    }
};

struct glass_explosion_UntitledSheet {
    static constexpr auto image = "sprite_explosion/glass/glass_explosion_UntitledSheet.png";

    static SheetLayout getSpriteSheetData() {
        return {
            .sheet_size = {400, 1013},
            .frame_size = {197, 199},
            .frames = {
                {2, 2}, {203, 2}, {2, 205}, {203, 205}, {2, 408}, {203, 408}, {2, 611}, {2, 814}}};
    }
};

}  // namespace dovrana
