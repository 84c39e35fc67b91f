// The career's second menu: tiles to the title page, the achievements, the history, the
// skills, the custom team, the running contract and the events (and, for the Polish market,
// its partner's page), two to a row; back to the hub at the top and at the thumb. Each tile's face ("Panel")
// slides in after the one before it.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "MoreView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property int topBar: 116

        Title {
            id: head
            objectName: "titleTxt"
            textKey: "moreTitle"
            anchors { top: parent.top; topMargin: panel.topBar + 24; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + Theme.minTarget; rightMargin: Theme.margin + Theme.minTarget }
            height: Theme.minTarget
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 26
        }

        Grid {
            id: btns
            objectName: "btns"
            anchors { top: head.bottom; topMargin: 28; horizontalCenter: parent.horizontalCenter }
            columns: 2
            spacing: Theme.gap
            readonly property real tileWidth: (720 - 2 * Theme.margin - spacing) / 2
            readonly property real tileHeight:
                Math.max(Theme.minTarget + 36,
                         Math.min(220, (hubBtn.y - head.y - head.height - 28 - 24 - 3 * spacing) / 4))
            Entry { objectName: "mainMenuBtn"; icon: "home"; textKey: "moreMainMenu"; tint: Theme.textQuiet }
            Entry { objectName: "gplayBtn"; icon: "gamepad"; textKey: ""; tint: Theme.action }
            Entry { objectName: "statsBtn"; icon: "trophy"; textKey: "moreHistory"; tint: Theme.coins }
            Entry { objectName: "skillBtn"; icon: "star"; textKey: "moreSkills"; tint: Theme.coins }
            Entry { objectName: "kitBtn"; icon: "kit"; textKey: "moreKit"; tint: Theme.energy }
            Entry { objectName: "contractBtn"; icon: "contract"; textKey: "moreContract"; tint: Theme.action }
            Entry { objectName: "eventBtn"; icon: "calendar"; textKey: "moreEvents"; tint: Theme.gems }
            Entry { objectName: "polishBtn"; icon: "globe"; textKey: "morePolish"; tint: Theme.energy }
        }

        // Back to the club, within reach of the thumb.
        PrimaryButton {
            id: hubBtn
            objectName: "hubBtn"
            textKey: "moreBackToClub"
            width: 720 - 2 * Theme.margin - 2 * 72
            anchors { bottom: parent.bottom; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
        }
    }

    IconButton {
        objectName: "backBtn"
        icon: "back"
        x: Theme.margin - 8
        y: 116 + 24
    }

    // One tile: a fixed place in the grid, and the face that slides in and takes the tap.
    component Entry: Item {
        id: entry
        property string icon: "more"
        property alias textKey: label.textKey
        property color tint: Theme.action
        width: btns.tileWidth
        height: btns.tileHeight
        Pressable {
            objectName: "Panel"
            width: parent.width
            height: parent.height
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusButton
                color: Theme.card
                border.width: 2
                border.color: Qt.rgba(entry.tint.r, entry.tint.g, entry.tint.b, 0.4)
            }
            Icon {
                id: picture
                source: "../../icons/" + entry.icon + ".svg"
                width: Math.min(64, parent.height * 0.36)
                height: width
                color: entry.tint
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter
                          bottomMargin: -8 }
            }
            // Lit by the game on the entries that wait for something (the events).
            Rectangle {
                objectName: "badge"
                width: 26; height: 26; radius: 13
                anchors { top: parent.top; topMargin: 10; right: parent.right; rightMargin: 10 }
                color: Theme.lost
                border.width: 2
                border.color: Theme.text
                opacity: 0
            }
            Label {
                id: label
                objectName: "Text"
                anchors { left: parent.left; right: parent.right; top: picture.bottom; topMargin: 10
                          leftMargin: 14; rightMargin: 14 }
                height: 40
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeBody - 2
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
            }
        }
    }
}
