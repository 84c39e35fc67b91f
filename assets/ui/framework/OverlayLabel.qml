// One line of the diagnostics overlay: text on a faint strip, over everything and never in the
// way of a tap. Right-aligned and centred in its rectangle, or from its upper left corner. The
// game places it and fills its text and colour every frame.
import QtQuick
import "../theme"

Item {
    objectName: "OverlayLabel"
    property alias text: label.text
    property alias color: label.color
    property bool upperLeft: false
    z: 1000
    enabled: false

    Rectangle {
        x: (upperLeft ? 0 : label.width - label.contentWidth) - 4
        y: (upperLeft ? 0 : (label.height - label.contentHeight) / 2) - 1
        width: label.contentWidth + 8
        height: label.contentHeight + 2
        color: "#99050D1A"
        radius: 3
        visible: label.text.length > 0
    }
    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: upperLeft ? Text.AlignLeft : Text.AlignRight
        verticalAlignment: upperLeft ? Text.AlignTop : Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.text
    }
}
