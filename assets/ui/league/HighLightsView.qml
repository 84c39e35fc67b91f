// The match's highlights over the match screen: a raised card with the title and a close
// button, the button that opens the scorers of both teams (their list slides open above the
// replays over a lit background), and the replays of the player's own chances. The game sets
// the heights of the panel and of both lists.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "HighLightsView"
    anchors.fill: parent

    Rectangle {
        objectName: "viewBG"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent  // the match below takes no taps
        }
    }

    Card {
        id: panel
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: 968
        anchors.centerIn: parent
        clip: true

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }

        Item {
            id: head
            objectName: "head"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 112
            Row {
                anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                spacing: 14
                Icon {
                    source: "../../icons/replay.svg"
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                }
                Title {
                    objectName: "title"
                    textKey: "hlTitle"
                    width: head.width - 2 * Theme.margin - 62 - 96
                    height: 56
                }
            }
            IconButton {
                objectName: "closeBtn"
                icon: "close"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            }
        }

        // The scorers' lit background, revealed from the top by its fill amount.
        Item {
            id: back
            objectName: "backImg"
            property string uiKind: "Image"
            property real fillAmount: 0
            anchors { left: parent.left; right: parent.right; top: playerBtn.bottom; margins: 12 }
            height: top.height + 16
            clip: true
            Rectangle {
                width: parent.width
                height: parent.height * Math.max(0, Math.min(1, back.fillAmount))
                radius: 16
                gradient: Gradient {
                    GradientStop { position: 0; color: "#24507F" }
                    GradientStop { position: 1; color: "#17304F" }
                }
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.08)
            }
        }

        Pressable {
            id: playerBtn
            objectName: "playerBtn"
            anchors { left: parent.left; right: parent.right; top: head.bottom
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: Theme.minTarget
            Rectangle {
                anchors.fill: parent
                radius: playerBtn.radius
                color: Theme.card
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.14)
            }
            Icon {
                id: ballIcon
                source: "../../icons/goal.svg"
                width: 48
                height: 48
                anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            }
            Label {
                objectName: "Text"
                textKey: "hlScorers"
                anchors { left: ballIcon.right; leftMargin: 14; right: chevron.left; rightMargin: 10 }
                height: parent.height
                font.weight: Font.Bold
            }
            Icon {
                id: chevron
                source: "../../icons/chevron.svg"
                width: 36
                height: 36
                rotation: top.height > 1 ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 300 } }
                anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
                color: Theme.textQuiet
            }
        }

        Flickable {
            id: top
            objectName: "top"
            anchors { left: parent.left; right: parent.right; top: playerBtn.bottom
                      leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 20 }
            height: 0
            clip: true
            contentWidth: width
            contentHeight: Math.max(scorers.height, 1)
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: scorers
                objectName: "list"
                width: top.width
                spacing: 10
            }
            Label {
                objectName: "empty"
                textKey: "hlNoScorers"
                y: 24
                width: top.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
            }
        }

        Flickable {
            id: mask
            objectName: "mask"
            anchors { left: parent.left; right: parent.right; top: top.bottom
                      leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 16 }
            height: 700
            clip: true
            contentWidth: width
            contentHeight: Math.max(rows.height, 1)
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "list"
                width: mask.width
                spacing: 12
            }
            Label {
                objectName: "empty"
                textKey: "hlNoReplays"
                y: 80
                width: mask.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
            }
        }
    }
}
