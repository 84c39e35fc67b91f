// The level-up screen: the new level in a glowing medal, the points left to spend, the two
// skills offered now with their bars and add buttons, and the help button.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "AssignSkillView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1100
        readonly property int topBar: 116

        // The medal, the hint and the skills on offer stand together in the room below the top
        // bar, a little above its middle, so a tall screen is not left empty at the bottom.
        Item {
            id: body
            width: 656
            height: levelUp.height + 84 + rows.height
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.topBar + Math.max(panel.compact ? 14 : 28,
                                       (panel.height - panel.topBar - height) * 0.42)
        }

        Item {
            id: levelUp
            objectName: "levelUp"
            anchors { top: body.top; horizontalCenter: parent.horizontalCenter }
            width: 600
            height: 360

            Label {
                objectName: "titleTxt"
                textKey: "levelUpTitle"
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                width: 470  // clear of the help button in the corner
                height: 64
                horizontalAlignment: Text.AlignHCenter
                color: Theme.coins
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 3
            }
            // The medal: floodlit rings round the level.
            Item {
                objectName: "icon"
                anchors { top: parent.top; topMargin: 76; horizontalCenter: parent.horizontalCenter }
                width: 190
                height: 190
                Rectangle {
                    anchors.centerIn: parent
                    width: 190
                    height: 190
                    radius: 95
                    color: Qt.rgba(1, 0.77, 0.19, 0.12)
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 156
                    height: 156
                    radius: 78
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#FFD866" }
                        GradientStop { position: 1; color: "#E09A10" }
                    }
                    border.width: 5
                    border.color: "#FFF1C2"
                }
                Label {
                    objectName: "Text"
                    anchors.centerIn: parent
                    width: 140
                    height: 90
                    horizontalAlignment: Text.AlignHCenter
                    color: "#3A2500"
                    font.pixelSize: Theme.sizeDisplay
                    font.weight: Font.Black
                }
            }
            Rectangle {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: pointsLabel.implicitWidth + 64
                height: 64
                radius: 32
                color: Qt.rgba(0.18, 0.84, 0.45, 0.16)
                border.width: 2
                border.color: Theme.action
                Label {
                    id: pointsLabel
                    objectName: "pointsTxt"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, 540)
                    height: 48
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.action
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.Black
                }
            }
        }

        Label {
            objectName: "chooseTxt"
            textKey: "skillChooseHint"
            anchors { top: levelUp.bottom; topMargin: 28; horizontalCenter: parent.horizontalCenter }
            width: 600
            height: 40
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeSmall
        }

        // The five skills in index order; the game shows the two on offer.
        Column {
            id: rows
            objectName: "ItemBuffUI"
            y: levelUp.y + levelUp.height + 84
            anchors.horizontalCenter: parent.horizontalCenter
            width: 656
            spacing: Theme.gap
            SkillRender { objectName: "power"; skill: "power"; tint: Theme.lost }
            SkillRender { objectName: "spin"; skill: "spin"; tint: Theme.energy }
            SkillRender { objectName: "drop"; skill: "drop"; tint: Theme.gems }
            SkillRender { objectName: "volly"; skill: "volly"; tint: Theme.coins }
            SkillRender { objectName: "dribble"; skill: "dribble"; tint: Theme.action }
        }

        // The points stay until they are spent, so the way on is spending them; help sits in
        // the corner.
        FaqButton {
            objectName: "faqBtn"
            anchors { right: parent.right; rightMargin: Theme.margin - 8; top: parent.top
                      topMargin: panel.topBar + 14 }
        }
    }
}
