// The round help button of the skill screens: a question mark that opens the skills' help.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    width: Theme.minTarget
    height: Theme.minTarget
    radius: width / 2
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.cardRaised
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.14)
    }
    Label {
        anchors.fill: parent
        text: "?"
        horizontalAlignment: Text.AlignHCenter
        color: Theme.coins
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Black
    }
}
