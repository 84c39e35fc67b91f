// A panel on the background; raised cards sit one step nearer the floodlights.
import QtQuick
import "../theme"

Rectangle {
    property bool raised: false
    radius: Theme.radiusCard
    color: raised ? Theme.cardRaised : Theme.card
    border.width: raised ? 2 : 0
    border.color: Qt.rgba(1, 1, 1, 0.08)
}
