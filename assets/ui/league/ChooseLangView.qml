// The language screen of the first start: the game's name under the floodlights and a card
// with one row per language (flag and name), the current one marked. The header speaks all
// five languages, since none has been chosen yet.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ChooseLangView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        // Where all five rows would not show under the full title (a wide window), the title
        // loses its ball and the gaps close up, so that no language has to be scrolled to.
        readonly property real cardNeeds: header.height + rows.height + 3 * Theme.margin
        readonly property bool compact:
            height < 2 * 48 + 56 + 96 + 14 + title.implicitHeight + 2 * 14 + 6 + cardNeeds
        readonly property real cardGap: compact ? Theme.margin : 56
        readonly property real topGap: compact ? Theme.margin : 48

        Column {
            id: head
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            anchors.topMargin: Math.max(panel.topGap,
                                        (parent.height - head.height - panel.cardGap
                                         - card.height) * 0.4)
            spacing: 14
            width: parent.width - 2 * Theme.margin

            Icon {
                visible: !panel.compact
                source: Qt.resolvedUrl("../../icons/ball.svg")
                width: 96
                height: 96
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Title {
                id: title
                text: "Brevantis"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeDisplay
                font.letterSpacing: 6
            }
            Rectangle {
                width: 120
                height: 6
                radius: 3
                color: Theme.action
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        Card {
            id: card
            raised: true
            width: Math.min(parent.width - 2 * Theme.margin, 640)
            // Never taller than what is left under the title: the rows scroll then.
            height: Math.min(panel.cardNeeds,
                             parent.height - head.height - panel.cardGap - panel.topGap
                             - Theme.margin)
            anchors { top: head.bottom; topMargin: panel.cardGap
                      horizontalCenter: parent.horizontalCenter }

            Row {
                id: header
                x: Theme.margin
                y: Theme.margin
                spacing: Theme.gap
                height: 56
                Icon {
                    source: Qt.resolvedUrl("../../icons/globe.svg")
                    width: 48
                    height: 48
                    color: Theme.energy
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    text: "Language · 语言 · Idioma · Lingua"
                    width: card.width - 2 * Theme.margin - 48 - Theme.gap
                    height: parent.height
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeSmall + 2
                    font.weight: Font.Bold
                }
            }

            Flickable {
                objectName: "list"
                anchors { top: header.bottom; topMargin: Theme.margin; bottom: parent.bottom
                          bottomMargin: Theme.margin; left: parent.left; right: parent.right
                          leftMargin: Theme.margin; rightMargin: Theme.margin }
                clip: true
                contentWidth: width
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: rows
                    objectName: "content"
                    width: parent.width
                    spacing: 14
                }
            }
        }
    }
}
