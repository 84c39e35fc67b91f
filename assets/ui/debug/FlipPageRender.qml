// One page of the paging test: a card with its number.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "FlipPageRender"
    width: 600
    height: parent ? parent.height : 800

    Card {
        anchors.fill: parent
    }
    Title {
        objectName: "Text"
        anchors.centerIn: parent
        font.pixelSize: Theme.sizeDisplay * 2
    }
}
