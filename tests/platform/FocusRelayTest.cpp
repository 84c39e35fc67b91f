// The window's focus reaches the game: components hear it lost when another window takes the
// focus and gained when the game's window has it again.
#include <QCoreApplication>
#include <QWindow>

#include "QtTestHost.hpp"

namespace brv::test {
namespace {

struct FocusHeard : Component {
    std::vector<bool> heard;
    void onApplicationFocus(bool focused) override { heard.push_back(focused); }
};

class FocusRelayTest : public QtWindowTest {};

bool activate(QWindow& window) {
    window.requestActivate();
    for (int i = 0; i < 50 && !window.isActive(); ++i) QCoreApplication::processEvents();
    return window.isActive();
}

TEST_F(FocusRelayTest, LosingAndRegainingTheWindowsFocusIsHeard) {
    auto* ear = engine.createObject("ear")->addComponent<FocusHeard>();
    driver->frames(1);
    ASSERT_TRUE(activate(host->window().view()));
    ear->heard.clear();

    QWindow other;
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(activate(other));
    ASSERT_FALSE(ear->heard.empty());
    EXPECT_FALSE(ear->heard.back());

    ASSERT_TRUE(activate(host->window().view()));
    EXPECT_TRUE(ear->heard.back());
}

}  // namespace
}  // namespace brv::test
