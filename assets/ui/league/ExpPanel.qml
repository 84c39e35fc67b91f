// A card that fills an experience bar by the points a match earned: the bar over its range, the
// points won in skill points below it, a "+1" badge that rises from the bar at each full bar, and
// a burst of sparks behind the badge.
import QtQuick
import "../controls"
import "../theme"

Card {
    id: root
    objectName: "ExpPanel"
    raised: true
    width: 560
    height: 190

    Label {
        objectName: "title"
        textKey: "expPanelTitle"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 22 }
        height: 36
        color: Theme.textQuiet
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
    }
    ProgressBar {
        id: bar
        objectName: "slider"
        anchors { left: parent.left; right: parent.right; leftMargin: 22; rightMargin: 22 }
        y: 76
        height: 26
        fill: Theme.action
    }
    Label {
        objectName: "resTxt"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
        height: 40
        color: Theme.action
        font.pixelSize: Theme.sizeBody
        font.weight: Font.Black
    }

    // Sparks thrown out from the bar's end at each full bar.
    Item {
        id: sparks
        objectName: "particle"
        property string uiKind: "Item"
        property real spread: 0
        property real glow: 0
        x: bar.x + bar.width - 20
        y: bar.y + bar.height / 2
        width: 1
        height: 1
        function play() { burst.restart() }
        Repeater {
            model: 10
            Rectangle {
                property real angle: index * 36 * Math.PI / 180
                width: 12
                height: 12
                radius: 6
                color: index % 2 ? Theme.coins : Theme.action
                opacity: sparks.glow
                x: Math.cos(angle) * sparks.spread - 6
                y: Math.sin(angle) * sparks.spread - 6
            }
        }
        ParallelAnimation {
            id: burst
            NumberAnimation { target: sparks; property: "spread"; from: 0; to: 70; duration: 600
                              easing.type: Easing.OutCubic }
            SequentialAnimation {
                PropertyAction { target: sparks; property: "glow"; value: 1 }
                PauseAnimation { duration: 300 }
                NumberAnimation { target: sparks; property: "glow"; to: 0; duration: 300 }
            }
        }
    }

    Rectangle {
        objectName: "levelUp"
        property string uiKind: "Item"
        x: bar.x + bar.width - width + 10
        y: bar.y - height - 4
        width: badgeText.implicitWidth + 36
        height: 48
        radius: 24
        color: Theme.action
        Label {
            id: badgeText
            objectName: "Text"
            anchors.centerIn: parent
            color: Theme.textOnAction
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
        }
    }
}
