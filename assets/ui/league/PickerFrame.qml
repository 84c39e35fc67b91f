// The frame every picker shares: the dimmed screen, a raised card with a caption, an optional
// header (tabs), a scrolling list whose rows the game fills, and a close button. The paths are
// the ones the pickers' code looks up: "Panel/title", "Panel/list/content", "Panel/closeBtn".
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    property alias titleKey: title.textKey
    default property alias header: headerSlot.data
    property real headerHeight: 0
    property real rowSpacing: 12
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent  // the screens below take no taps
        }
    }

    Card {
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 660)
        // As tall as its rows need, up to most of the screen.
        height: Math.min(parent.height - 2 * Theme.minTarget, 1120,
                         28 + 56 + 16 + root.headerHeight + 3 * Theme.gap + Math.max(rows.height, 240))
        anchors.centerIn: parent

        Title {
            id: title
            objectName: "title"
            anchors { top: parent.top; topMargin: 28; left: parent.left; right: closeBtn.left
                      leftMargin: Theme.margin; rightMargin: Theme.gap }
            height: 56
            font.pixelSize: Theme.sizeHeading
            verticalAlignment: Text.AlignVCenter
        }
        IconButton {
            id: closeBtn
            objectName: "closeBtn"
            icon: "close"
            anchors { top: parent.top; topMargin: 20; right: parent.right; rightMargin: 20 }
        }
        Item {
            id: headerSlot
            anchors { top: title.bottom; topMargin: 16; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: root.headerHeight
        }
        Flickable {
            objectName: "list"
            anchors { top: headerSlot.bottom; topMargin: Theme.gap; bottom: parent.bottom
                      bottomMargin: Theme.gap; left: parent.left; right: parent.right
                      leftMargin: Theme.gap; rightMargin: Theme.gap }
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "content"
                width: parent.width
                spacing: root.rowSpacing
            }
        }
    }
}
