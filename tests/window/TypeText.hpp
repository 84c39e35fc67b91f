#pragma once
// Typing into a text field of the game's window as an input method does (the way Chinese is
// entered): the field is tapped, emptied, and the text committed to its editor.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"

namespace brv::test {

inline void typeText(Engine& engine, GameHost& host, UiDriver& driver, const std::string& fieldPath,
                     const std::string& text) {
    ASSERT_TRUE(driver.tap(fieldPath, Pointer::Touch)) << fieldPath;
    GameObject* field = engine.find(fieldPath);
    ASSERT_NE(field, nullptr);
    field->getComponent<UiInputField>()->setText("");
    QQuickItem* root = host.window().view().contentItem();
    auto* item = root->findChild<QQuickItem*>(QString::fromStdString(field->name()));
    ASSERT_NE(item, nullptr);
    auto* editor = item->property("inputItem").value<QQuickItem*>();
    ASSERT_NE(editor, nullptr);
    editor->forceActiveFocus();
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(editor, &event);
    driver.frames(2);
}

}  // namespace brv::test
