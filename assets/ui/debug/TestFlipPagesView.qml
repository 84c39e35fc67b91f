// The paging test: a row of pages, one a screen wide, that settle on the page nearest the centre.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "TestFlipPagesView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    Flickable {
        id: pages
        objectName: "pages"
        anchors { fill: parent; topMargin: 200; bottomMargin: 200 }
        contentWidth: content.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        Row {
            id: content
            objectName: "content"
            height: pages.height
            leftPadding: 60
            rightPadding: 60
            spacing: 40
        }
        Item {
            objectName: "center"
            parent: pages
            anchors.centerIn: parent
            width: 10
            height: 10
        }
    }
    Label {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 80 }
        text: "Swipe the pages"
        font.pixelSize: Theme.sizeSmall
    }
}
