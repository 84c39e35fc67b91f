// The skills overview: the total out of 100 as a title, the five skills with their bars, the
// shoes in use that raise a skill (a gold strip and the shoe) or the way to the shop, and the
// return bar when it was opened from the more menu.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "SKillView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1100

        Item {
            id: title
            objectName: "title"
            anchors { top: parent.top; topMargin: parent.compact ? 40 : 80; left: parent.left
                      right: parent.right; leftMargin: Theme.margin + Theme.minTarget + 12
                      rightMargin: Theme.margin + Theme.minTarget + 12 }
            height: 120
            Label {
                objectName: "nameTxt"
                textFormat: Text.PlainText
                anchors { top: parent.top; left: parent.left; right: parent.right }
                height: 64
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 2
            }
            Label {
                objectName: "hintTxt"
                textKey: "skillOverviewHint"
                anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
                height: 44
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
        }
        IconButton {
            objectName: "closeBtn"
            icon: "back"
            anchors { left: parent.left; leftMargin: Theme.margin - 8; verticalCenter: title.verticalCenter }
        }
        FaqButton {
            objectName: "faqBtn"
            anchors { right: parent.right; rightMargin: Theme.margin - 8; verticalCenter: title.verticalCenter }
        }

        Column {
            objectName: "ItemBuffUI"
            anchors { top: title.bottom; topMargin: parent.compact ? 24 : 48
                      horizontalCenter: parent.horizontalCenter }
            width: 656
            spacing: parent.compact ? 12 : Theme.gap
            SkillRender { objectName: "power"; skill: "power"; tint: Theme.lost; overview: true }
            SkillRender { objectName: "spin"; skill: "spin"; tint: Theme.energy; overview: true }
            SkillRender { objectName: "drop"; skill: "drop"; tint: Theme.gems; overview: true }
            SkillRender { objectName: "volly"; skill: "volly"; tint: Theme.coins; overview: true }
            SkillRender { objectName: "dribble"; skill: "dribble"; tint: Theme.action; overview: true }
        }
    }

    // The way back to the more menu.
    Item {
        objectName: "bottom"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 150
        SecondaryButton {
            objectName: "backBtn"
            textKey: "back"
            width: 400
            anchors.centerIn: parent
        }
    }
}
