// The saved replays: a card over the dimmed hub with the slot count at the top, a list of the
// replays (date, teams, play and delete), a note when there is nothing to play, and the three
// actions along the bottom: play them all, buy more slots, visit the gallery.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ReplayView"
    anchors.fill: parent
    z: 40

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        id: panel
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        // Below the career's top bar, which stays over the list: its title and close button
        // must not slide under it.
        readonly property int topBar: 116
        width: Math.min(parent.width - 2 * Theme.margin, 680)
        anchors { top: parent.top; topMargin: topBar + Theme.gap; bottom: parent.bottom
                  bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }
        Row {
            id: head
            x: Theme.margin
            y: Theme.margin
            spacing: 14
            Icon {
                source: "../../icons/replay.svg"
                width: 52
                height: 52
                anchors.verticalCenter: parent.verticalCenter
            }
            Title {
                objectName: "top"
                width: panel.width - 2 * Theme.margin - 66 - Theme.minTarget
                height: Theme.minTarget
                font.pixelSize: Theme.sizeHeading
            }
        }
        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 14 }
        }

        ScrollList {
            objectName: "list"
            anchors { left: parent.left; right: parent.right; top: head.bottom
                      bottom: btns.top; margins: Theme.margin }
            spacing: 12
        }
        Label {
            objectName: "hint"
            textKey: "replayEmptyNote"
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            color: Theme.textQuiet
        }

        Column {
            id: btns
            objectName: "btns"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      margins: Theme.margin }
            spacing: 12
            PrimaryButton {
                objectName: "playAllBtn"
                textKey: "replayPlayAll"
                width: parent.width
            }
            Row {
                width: parent.width
                spacing: Theme.gap
                SecondaryButton {
                    objectName: "addBtn"
                    textKey: "replayMoreSlots"
                    width: (parent.width - Theme.gap) / 2
                }
                SecondaryButton {
                    objectName: "cloudBtn"
                    textKey: "replayGallery"
                    width: (parent.width - Theme.gap) / 2
                }
            }
        }
    }
}
