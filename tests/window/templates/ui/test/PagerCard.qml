// One page of the test pager: a raised card across most of the screen's width.
import QtQuick
import "../../../../../assets/ui/controls"
import "../../../../../assets/ui/theme"

Item {
    objectName: "PagerCard"
    width: 720
    height: 360
    property string uiKind: "Item"

    RaisedCard {
        anchors.fill: parent
        anchors.margins: 40
        Title {
            objectName: "title"
            anchors.centerIn: parent
            font.pixelSize: Theme.sizeDisplay
        }
    }
    Item {
        objectName: "center"
        x: (parent.width - width) / 2
        width: 10
        height: 10
    }
}
