/*
 * Compares the markup made from the game's colour tags with the expected text, case by case,
 * including plain and bold text that must pass through unchanged.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.hpp"

namespace brv {
namespace {

TEST(RichText, ColourTagsBecomeToolkitMarkup) {
    struct Case {
        const char* game;
        const char* toolkit;
    };
    for (Case c : {
             // Eight-digit colours move their last pair, the alpha, to the front: #12345680
             // becomes #80123456.
             Case{"plain", "plain"},
             Case{"<color=#FF5A5FFF>lost</color>", "<font color=\"#FFFF5A5F\">lost</font>"},
             Case{"<color=#2ED573>won</color>", "<font color=\"#2ED573\">won</font>"},
             Case{"<color=red>a</color>\nb", "<font color=\"red\">a</font><br/>b"},
             Case{"<b>bold</b> <color=#12345680>x", "<b>bold</b> <font color=\"#80123456\">x"},
             Case{"<color=#FFFFFFFF", "<color=#FFFFFFFF"},  // unclosed tag stays text
         }) {
        EXPECT_EQ(toToolkitRichText(c.game), c.toolkit) << c.game;
    }
}

}  // namespace
}  // namespace brv
