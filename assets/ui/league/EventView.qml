// The events: a heading, one card per open event, and the notices of an empty list or of a
// file not yet downloaded (with its retry button). The back button returns to the activities.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "EventView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent
        readonly property int topBar: 116

        Title {
            id: head
            objectName: "timeTxt"
            anchors { top: parent.top; topMargin: parent.topBar + 24; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + Theme.minTarget; rightMargin: Theme.margin + Theme.minTarget }
            height: Theme.minTarget
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 26
        }

        Item {
            objectName: "mask"
            anchors { top: head.bottom; topMargin: 24; bottom: parent.bottom; bottomMargin: Theme.margin
                      left: parent.left; right: parent.right; leftMargin: Theme.margin
                      rightMargin: Theme.margin }
            clip: true
            Flickable {
                objectName: "list"
                anchors.fill: parent
                contentWidth: width
                contentHeight: body.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: body
                    objectName: "content"
                    width: parent.width
                    spacing: Theme.gap
                }
            }
        }

        // No event is open: the list says why it is empty.
        Column {
            objectName: "noEventObj"
            property string uiKind: "Item"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            spacing: 20
            Icon {
                source: Qt.resolvedUrl("../../icons/calendar.svg")
                color: Theme.textQuiet
                width: 88
                height: 88
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                objectName: "Text"
                textKey: "noEventOpen"
                width: parent.width
                height: 3 * (Theme.sizeBody + 10)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
            }
        }

        // The events file has not been read: the download can be tried again.
        Column {
            objectName: "retryObj"
            property string uiKind: "Item"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            spacing: 28
            Icon {
                source: Qt.resolvedUrl("../../icons/globe.svg")
                color: Theme.energy
                width: 88
                height: 88
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                objectName: "loadingTxt"
                width: parent.width
                height: 3 * (Theme.sizeBody + 10)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
            }
            PrimaryButton {
                objectName: "retryBtn"
                textKey: "retry"
                width: Math.min(parent.width, 420)
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    IconButton {
        objectName: "backBtn"
        icon: "back"
        x: Theme.margin - 8
        y: 116 + 24
    }
}
