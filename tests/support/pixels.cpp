/*
 * Compares colours within a tolerance and prints pixels readably when a match fails.
 */
#include "support/pixels.hpp"

#include <ostream>

namespace dovrana {

testing::Matcher<Pixel> is_about(int r, int g, int b, int tolerance) {
    using testing::AllOf;
    using testing::Field;
    // Bounds are plain ints, so 2 - 4 is -2 and does not wrap. Alpha is not compared.
    const auto near = [tolerance](int value) {
        return testing::MatcherCast<int>(
            AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)));
    };
    return AllOf(Field("r", &Pixel::r, near(r)), Field("g", &Pixel::g, near(g)),
                 Field("b", &Pixel::b, near(b)));
}

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    // The plus turns a byte-sized channel into an int, which prints as a number and not as a
    // character.
    return out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a
               << ')';
}

}  // namespace dovrana
