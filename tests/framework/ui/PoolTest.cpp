/*
 * Tests how a template path follows from a class or enum value, how instances are made from it,
 * and how Pool lends such instances and takes them back. The fixture registers two templates, for
 * Chip and for Badge::Gold, which leaves the other types to play the missing case. The pool tests
 * call Initialize before Create and Release, and watch the holder object, the active count and the
 * number of live UI elements.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "framework/ui/component/Pool.hpp"
#include "framework/ui/component/ZGComponent.hpp"
#include "framework/util/FrameworkError.hpp"
#include "support/ExpectLog.hpp"

namespace brv::UI::Tests {

// The names and namespaces of these empty classes are test data: template paths are derived from
// them, so renaming one changes the path it is expected to give.
class Chip : public ZGComponent {};
class Missing : public ZGComponent {};
class ShopController : public ZGComponent {};
// Holds the word Controller twice; the expected path "Tests/Of" shows that both go, not just the
// ending.
class ControllerOfController : public ZGComponent {};
class Bare : public ZGComponent {};

}  // namespace brv::UI::Tests

namespace brv::UI::Screens::MainMenu {
// Named like its namespace, so that the repeated part must show up once in the path:
// "Screens/MainMenu".
class MainMenu : public ZGComponent {};
}  // namespace brv::UI::Screens::MainMenu

namespace brv::fwtest {

using UI::Tests::Chip;

enum class Badge { Gold, Silver };

}  // namespace brv::fwtest

namespace brv {
// Supplies the value names that end a template path and name the created object. It has to be
// declared before anything uses the members of Badge.
template <>
struct EnumMembers<fwtest::Badge> {
    static std::vector<EnumMember<fwtest::Badge>> list() {
        // Silver is listed but has no template, which makes it the failing case for enum values.
        return {{fwtest::Badge::Gold, "Gold"}, {fwtest::Badge::Silver, "Silver"}};
    }
};
}  // namespace brv

namespace brv::fwtest {

struct PoolTest : ::testing::Test {
    Engine engine;
    MemoryUiBackend* ui = nullptr;
    void SetUp() override {
        auto backend = std::make_unique<MemoryUiBackend>();
        // The backend is moved into the engine below, so this plain pointer is kept for the tests
        // and owns nothing.
        ui = backend.get();
        ui->addTemplate("Tests/Chip", {.name = "chip"});
        ui->addTemplate("brv/fwtest/Badge/Gold", {.name = "gold"});
        engine.setUi(std::move(backend));
    }
};

TEST_F(PoolTest, TemplatePathsComeFromNamespaceAndName) {
    struct Case {
        ClassRef type;
        const char* path;
    };
    // A path drops the leading brv and UI and the word Controller, so
    // brv::UI::Tests::ShopController becomes "Tests/Shop". Badge lies outside UI and keeps its
    // whole namespace.
    const Case cases[] = {
        {&ClassInfo::of<UI::Tests::ShopController>(), "Tests/Shop"},
        {&ClassInfo::of<Chip>(), "Tests/Chip"},
        {&ClassInfo::of<UI::Screens::MainMenu::MainMenu>(), "Screens/MainMenu"},
        {&ClassInfo::of<UI::Tests::ControllerOfController>(), "Tests/Of"},
        {&ClassInfo::of<Badge>(), "brv/fwtest/Badge"},
    };
    for (const Case& c : cases) EXPECT_EQ(TemplateFactory::PathByType(*c.type), c.path);
    EXPECT_THROW(TemplateFactory::PathByType(ClassInfo::of<int>()), FrameworkError);
}

TEST_F(PoolTest, InstancesCarryTheirClassAndName) {
    Chip& chip = TemplateFactory::CreateInstance<Chip>();
    EXPECT_EQ(chip.gameObject().name(), "Chip");
    EXPECT_NE(chip.gameObject().getComponent<UiElement>(), nullptr);
    GameObject* gold = TemplateFactory::CreateInstance(Badge::Gold);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name(), "Gold");
    // An explicit path changes where the template comes from, but the object is still named after
    // the class.
    Chip& other = TemplateFactory::CreateInstance<Chip>("brv/fwtest/Badge/Gold");
    EXPECT_EQ(other.gameObject().name(), "Chip");
}

TEST_F(PoolTest, MissingTemplatesAreLogged) {
    test::LogCapture log;
    EXPECT_EQ(TemplateFactory::InstatiateTemplate("Nowhere/Thing"), nullptr);
    EXPECT_EQ(TemplateFactory::CreateInstance(Badge::Silver), nullptr);
    // The class form returns a reference and cannot answer with null, so it throws; it logs its
    // error as the other two do, which makes three.
    EXPECT_THROW(TemplateFactory::CreateInstance<UI::Tests::Missing>(), FrameworkError);
    EXPECT_TRUE(log.hasError("Nowhere/Thing"));
    EXPECT_TRUE(log.hasError("Tests/Missing"));
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST_F(PoolTest, LendsUntilEmptyAndTakesBack) {
    Pool<Chip> pool;
    pool.Initialize(3);
    GameObject* holder = engine.find("PoolOfChip");
    ASSERT_NE(holder, nullptr);
    // Initialize creates all units up front and puts them under one holder named after the class.
    EXPECT_EQ(holder->childCount(), 3u);
    EXPECT_EQ(pool.Enumerator().size(), 3u);
    Chip* lent[3] = {};
    for (int i = 0; i < 3; ++i) {
        lent[i] = pool.Create({10.0f * i, 20.0f});
        ASSERT_NE(lent[i], nullptr);
        EXPECT_TRUE(lent[i]->gameObject().activeSelf());
        EXPECT_EQ(pool.ActiveCount(), i + 1);
    }
    // The last unit was lent at x = 10 * 2 = 20, and the position must reach both the transform
    // and the UI element.
    EXPECT_EQ(lent[2]->CachedTransform().position().x, 20.0f);
    EXPECT_EQ(lent[2]->gameObject().getComponent<UiElement>()->offset().y, 20.0f);
    EXPECT_EQ(pool.Create({0, 0}), nullptr);
    EXPECT_TRUE(pool.IsEmpty());

    // Plays a borrower that moved the unit elsewhere; Release has to bring it back under the
    // holder.
    lent[1]->gameObject().setParent(nullptr);
    pool.Release(*lent[1]);
    EXPECT_FALSE(lent[1]->gameObject().activeSelf());
    EXPECT_EQ(lent[1]->gameObject().parent(), holder);
    EXPECT_EQ(pool.ActiveCount(), 2);
    // With two of three units still lent, the one just returned is the one that can come out.
    EXPECT_EQ(pool.Create({0, 0}), lent[1]);
}

TEST_F(PoolTest, UnitReturnedTwiceIsQueuedOnce) {
    Pool<Chip> pool;
    pool.Initialize(2);
    Chip* chip = pool.Create({0, 0});
    test::LogCapture log;
    pool.Release(*chip);
    pool.Release(*chip);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0], " UNIT ALREADY RETURNED TO POOL");
    EXPECT_EQ(pool.ActiveCount(), 0);
    Chip* first = pool.Create({0, 0});
    Chip* second = pool.Create({0, 0});
    EXPECT_NE(first, second);
    // Had the second Release queued the unit again, the pool would have lent the same chip twice
    // and still had one for this call.
    EXPECT_EQ(pool.Create({0, 0}), nullptr);
}

TEST_F(PoolTest, ReleasePoolDestroysTheIdleUnits) {
    Pool<Chip> pool;
    pool.Initialize(2);
    Chip* kept = pool.Create({0, 0});
    // Takes the lent unit out of the holder, so it survives when the holder and the idle unit are
    // destroyed. That is why the live count falls by one, not two.
    kept->gameObject().setParent(nullptr);
    size_t before = ui->liveCount();
    pool.ReleasePool();
    engine.step();
    EXPECT_EQ(engine.find("PoolOfChip"), nullptr);
    EXPECT_EQ(ui->liveCount(), before - 1);
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(pool.Create({0, 0}), nullptr);
}

TEST_F(PoolTest, PoolOfAMissingTemplateFails) {
    test::LogCapture log;
    Pool<UI::Tests::Bare> pool;
    EXPECT_THROW(pool.Initialize(2), FrameworkError);
    // The failed Initialize leaves the pool usable as an empty one: it counts nothing as lent and
    // answers Create with null.
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.Create({0, 0}), nullptr);
}

}  // namespace brv::fwtest
