// Templates instantiated in a real (offscreen) window and seen through the engine's mirror.
#include <QQuickItem>
#include <QTemporaryDir>
#include <fstream>

#include "QtTestHost.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/ui/QtUiItem.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

class QtUiBackendTest : public QtWindowTest {};

// The path starts at the root object's name. The object must be active and carry a UiElement,
// since the result is dereferenced either way.
UiElement& elementAt(Engine& engine, std::string_view path) {
    GameObject* o = engine.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->getComponent<UiElement>();
}

// The toolkit reports an item under a hidden parent as hidden too; its object must still start
// active, so that showing the parent shows it.
TEST_F(QtUiBackendTest, ChildrenOfATemplateHiddenPanelShowWithThePanel) {
    GameObject* root = open("ui/test/HiddenPanel");
    ASSERT_NE(root, nullptr);
    GameObject* panel = root->find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    panel->setActive(true);
    GameObject* line = panel->find("line");
    ASSERT_NE(line, nullptr);
    // The test switches on only the panel. The line is active in the hierarchy only if it also
    // came in active itself, whatever visibility the toolkit reported for it under its hidden
    // parent.
    EXPECT_TRUE(line->activeInHierarchy());
    EXPECT_TRUE(line->getComponent<UiElement>()->item().visible());
}

TEST_F(QtUiBackendTest, NamedItemsBecomeObjectsWithTheirKinds) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    struct Case {
        const char* path;
        UiKind kind;
    };
    // cupTab is listed twice on purpose: an element can have several kinds at once, and hasKind
    // asks for one of them without ruling out the others.
    for (Case c : {Case{"Sample/Panel/btns/okBtn", UiKind::Button},
                   Case{"Sample/Panel/btns/okBtn/Text", UiKind::Text},
                   Case{"Sample/Panel/rich", UiKind::RichText},
                   Case{"Sample/Panel/list", UiKind::ScrollView},
                   Case{"Sample/Panel/stats/volume", UiKind::Slider},
                   Case{"Sample/Panel/stats/music", UiKind::Toggle},
                   Case{"Sample/Panel/name", UiKind::InputField},
                   Case{"Sample/Panel/nextMatch/timer", UiKind::Image},
                   Case{"Sample/Panel/tabs/cupTab", UiKind::Toggle},
                   Case{"Sample/Panel/tabs/cupTab", UiKind::Button}}) {
        GameObject* o = engine.find(c.path);
        ASSERT_NE(o, nullptr) << c.path;
        EXPECT_TRUE(o->getComponent<UiElement>()->hasKind(c.kind)) << c.path;
    }
    // Unnamed items are skipped: the stats' inner row does not appear in the path.
    EXPECT_EQ(engine.find("Sample/Panel/stats/Row"), nullptr);
    // Hidden items come in as inactive objects.
    EXPECT_EQ(engine.find("Sample/Panel/hint"), nullptr);
    GameObject* panel = engine.find("Sample/Panel");
    bool found = false;
    // A path search passes over inactive objects, so the null above does not tell a hidden hint
    // from a missing one. Walking the children does, as they include the inactive ones.
    for (size_t i = 0; i < panel->childCount(); ++i)
        found = found || (panel->child(i)->name() == "hint" && !panel->child(i)->activeSelf());
    EXPECT_TRUE(found);
    EXPECT_NE(engine.find("Sample/Panel/btns/okBtn")->getComponent<UiButton>(), nullptr);
}

TEST_F(QtUiBackendTest, PropertiesReadBackAsWritten) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    auto* label = engine.find("Sample/Panel/btns/okBtn/Text")->getComponent<UiText>();
    label->setText("Kick off");
    label->setFontSize(40);
    label->setColor({1, 0, 0, 1});
    EXPECT_EQ(label->text(), "Kick off");
    EXPECT_FLOAT_EQ(label->fontSize(), 40);
    EXPECT_EQ(std::get<glm::vec4>(label->element().get("color")), glm::vec4(1, 0, 0, 1));

    // Rich text reads back in the game's markup and reaches the toolkit as HTML.
    UiElement& rich = elementAt(engine, "Sample/Panel/rich");
    // The game's markup puts alpha last and the toolkit's HTML puts it first, so #FF5A5FFF has to
    // arrive as #ffff5a5f: the trailing FF moves to the front and the red, green and blue bytes
    // follow unchanged.
    rich.set("text", std::string("<color=#FF5A5FFF>Lost</color>"));
    EXPECT_EQ(std::get<std::string>(rich.get("text")), "<color=#FF5A5FFF>Lost</color>");
    // Reads the toolkit item's own property, going round the mirror, because the mirror translates
    // the text back to the game's markup and would hide a wrong conversion.
    QString shown = QtUiItem::itemOf(&rich.item())->property("text").toString();
    EXPECT_TRUE(shown.contains("#ffff5a5f", Qt::CaseInsensitive)) << shown.toStdString();

    auto* slider = engine.find("Sample/Panel/stats/volume")->getComponent<UiSlider>();
    slider->setValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    auto* toggle = engine.find("Sample/Panel/stats/music")->getComponent<UiToggle>();
    toggle->setOn(false);
    EXPECT_FALSE(toggle->isOn());

    UiElement& field = elementAt(engine, "Sample/Panel/name");
    field.set("text", std::string("Ana"));
    // The length limit is not written by this test; it comes from the template and shows that
    // values set there can be read too.
    EXPECT_EQ(std::get<int>(field.get("maxLength")), 12);
    EXPECT_EQ(std::get<std::string>(field.get("text")), "Ana");

    UiElement& icon = elementAt(engine, "Sample/Panel/top/coins/amountTxt");
    EXPECT_EQ(std::get<std::string>(icon.get("text")), "12,450");
    // The text is written on the inner label but read as the amount of the coins item around it,
    // so the two have to stay one value.
    icon.set("text", std::string("900"));
    EXPECT_EQ(std::get<std::string>(elementAt(engine, "Sample/Panel/top/coins").get("amount")),
              "900");
    ASSERT_NE(UiElement::instantiate("ui/test/Picture", engine.find("Sample/Panel")), nullptr);
    UiElement& picture = elementAt(engine, "Sample/Panel/Picture");
    EXPECT_TRUE(picture.hasKind(UiKind::Image));
    // The source reads back as the short asset name it was given, not as the location the picture
    // is loaded from.
    picture.set("source", std::string("icons/close"));
    EXPECT_EQ(std::get<std::string>(picture.get("source")), "icons/close");
}

TEST_F(QtUiBackendTest, OffsetScaleAndSizeMoveTheWindowRectangle) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    UiElement& card = elementAt(engine, "Sample/Panel/nextMatch");
    // The rectangle holds x, y, width and height in layout units, not window pixels: the window is
    // 540 by 960, while the layout checked at the end is 720 by 1280.
    glm::vec4 before = card.item().windowRect();
    EXPECT_FLOAT_EQ(before.x, 32);
    EXPECT_FLOAT_EQ(before.y, 140);
    card.setOffset({10, 20});  // y up: the card moves up the screen
    glm::vec4 moved = card.item().windowRect();
    // Offsets count y upwards and window rectangles count it downwards, so {10, 20} turns 32, 140
    // into 42, 120.
    EXPECT_FLOAT_EQ(moved.x, 42);
    EXPECT_FLOAT_EQ(moved.y, 120);
    EXPECT_EQ(card.offset(), glm::vec2(10, 20));
    card.setScale({2, 1});
    glm::vec4 wide = card.item().windowRect();
    EXPECT_FLOAT_EQ(wide.z, before.z * 2);
    // Scaling keeps the centre in place, so the left edge moves. A card 100 wide at x 42 has its
    // centre at 92; doubled in width, it would run from -8 to 192.
    EXPECT_FLOAT_EQ(wide.x + wide.z / 2, moved.x + moved.z / 2);            // about the centre
    EXPECT_EQ(card.item().rect(), glm::vec4(32, 140, before.z, before.w));  // layout untouched
    EXPECT_EQ(engine.ui().layoutSize(), glm::vec2(720, 1280));
}

TEST_F(QtUiBackendTest, ScrollViewServesNormalisedPositions) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    GameObject* content = engine.find("Sample/Panel/list/Content");
    ASSERT_NE(content, nullptr);
    // Ten rows make the content taller than the 400 units of the view; without that there would be
    // nothing to scroll and the offset below would prove little.
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(UiElement::instantiate("ui/test/TableRow", content), nullptr);
    driver->frames(1);
    auto* list = engine.find("Sample/Panel/list")->getComponent<UiScrollView>();
    EXPECT_GT(list->contentSize().y, 400);
    list->setNormalizedPosition({0, 1});
    // A normalised 1 is the far end, where the offset equals the content's height less the view's:
    // with 1000 units of content it would be 600.
    EXPECT_FLOAT_EQ(list->contentOffset().y, list->contentSize().y - 400);
    EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1);
    list->setAxes(false, false);
    EXPECT_FALSE(std::get<bool>(list->element().get("vertical")));
}

TEST_F(QtUiBackendTest, MissingOrBrokenTemplateLogsOneErrorNamingIt) {
    LogCapture log;
    EXPECT_EQ(open("ui/test/NoSuchScreen"), nullptr);
    EXPECT_EQ(open("ui/test/Broken"), nullptr);
    EXPECT_EQ(open("ui/test/Broken"), nullptr);  // compiled once, reported once
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.hasError("ui/test/NoSuchScreen"));
    EXPECT_TRUE(log.hasError("ui/test/Broken"));
    EXPECT_FALSE(engine.ui().hasTemplate("ui/test/NoSuchScreen"));
}

TEST_F(QtUiBackendTest, WrapperOfADeadItemIsSafe) {
    // Instantiating through the backend gives a tree of item wrappers without game objects. The
    // tree owns the wrappers, so the reference to the panel stays valid after the toolkit's items
    // beneath it are deleted.
    auto tree = engine.ui().instantiate("ui/test/Sample", nullptr);
    ASSERT_TRUE(tree);
    UiItem& panel = *tree->children.at(0).item;
    delete QtUiItem::itemOf(tree->item.get());  // takes every descendant with it
    EXPECT_EQ(QtUiItem::itemOf(&panel), nullptr);
    // From here each call meets a wrapper whose item is gone. Writes must pass without effect, and
    // reads must give neutral values: not visible, a zero rectangle, no property value and no
    // kinds.
    panel.setVisible(true);
    panel.setOffset({1, 1});
    panel.setProperty("text", std::string("x"));
    panel.invoke("play", {std::string("show")});
    panel.setEventHandler([](std::string_view, const UiValue&) {});
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(panel.windowRect(), glm::vec4(0));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(panel.property("text")));
    EXPECT_TRUE(panel.kinds().empty());
    // Destroying must also cope with an item that the toolkit has already deleted.
    engine.ui().destroy(panel);
}

TEST_F(QtUiBackendTest, EventsAndMethodsReachTheTemplate) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    auto* slider = engine.find("Sample/Panel/stats/volume")->getComponent<UiSlider>();
    std::vector<float> values;
    // Connected before the write, so the list catches every event it causes; a value set from code
    // must be announced, and exactly once.
    slider->onValueChanged.connect([&](float v) { values.push_back(v); });
    slider->setValue(0.9f);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 0.9f);

    LogCapture log;
    // Calling a method the template lacks must be reported with the method's name, so that a
    // mistyped call can be traced from the log.
    elementAt(engine, "Sample/Panel/list").invoke("noSuchMethod");
    EXPECT_TRUE(log.hasError("noSuchMethod"));
}

TEST_F(QtUiBackendTest, DestroyRemovesASubtreeAtOnce) {
    GameObject* sample = open("ui/test/Sample");
    ASSERT_NE(sample, nullptr);
    // The button's place is taken while it still exists, as there is no item left to ask after the
    // destroy.
    glm::vec4 ok = elementAt(engine, "Sample/Panel/btns/okBtn").item().windowRect();
    glm::vec2 centre(ok.x + ok.z / 2, ok.y + ok.w / 2);
    // The same point is tested before and after. Without this first check, the false below could
    // just mean that the point never lay on a button.
    EXPECT_TRUE(engine.ui().hitsInteractive(centre));
    engine.destroy(engine.find("Sample/Panel/btns"));
    driver->frames(1);
    EXPECT_EQ(engine.find("Sample/Panel/btns"), nullptr);
    EXPECT_FALSE(engine.ui().hitsInteractive(centre));
    EXPECT_FALSE(engine.ui().hitsInteractive({100, 300}));  // a card's text takes no input
}

}  // namespace
}  // namespace brv::test
