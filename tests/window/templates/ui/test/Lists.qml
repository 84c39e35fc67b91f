// A screen with a table that scrolls and a pager of three cards, built from the shared controls.
import QtQuick
import "../../../../../assets/ui/controls"
import "../../../../../assets/ui/theme"

Item {
    objectName: "Lists"
    anchors.fill: parent

    Card {
        objectName: "Panel"
        x: Theme.margin
        y: 40
        width: parent.width - 2 * Theme.margin
        height: 560
        Flickable {
            objectName: "table"
            anchors.fill: parent
            anchors.margins: 20
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "content"
                width: parent.width
                spacing: 8
            }
        }
    }

    Flickable {
        id: pager
        objectName: "pager"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 80 }
        height: 360
        clip: true
        contentWidth: pages.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        Row {
            id: pages
            objectName: "content"
            height: parent.height
        }
        Item {
            objectName: "center"
            parent: pager
            x: (parent.width - width) / 2
            width: 10
            height: 10
        }
    }
}
