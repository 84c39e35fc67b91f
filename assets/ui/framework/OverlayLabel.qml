// One line of the diagnostics overlay: right-aligned text on a faint strip, over everything
// and never in the way of a tap. The game places it and fills its text and colour every frame.
import QtQuick
import "../theme"

Item {
    objectName: "OverlayLabel"
    property alias text: label.text
    property alias color: label.color
    z: 1000
    enabled: false

    Rectangle {
        anchors.right: label.right
        anchors.rightMargin: -2
        anchors.verticalCenter: label.verticalCenter
        width: label.contentWidth + 8
        height: label.contentHeight + 2
        color: "#99050D1A"
        radius: 3
        visible: label.text.length > 0
    }
    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.text
    }
}
