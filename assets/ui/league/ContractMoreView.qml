// The pager over a season-end offer's card: back, previous, the page dots with the counter,
// and next, on a bar at the bottom within reach of the thumb. The arrows pulse gently until
// the player has turned a page once (`pulse`, set by the game).
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ContractMoreView"
    anchors.fill: parent

    Rectangle {
        objectName: "Panel"
        property string uiKind: "Item"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: Theme.margin - 8; rightMargin: Theme.margin - 8; bottomMargin: 18 }
        height: 124
        radius: Theme.radiusCard
        color: Theme.cardRaised
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.1)

        IconButton {
            objectName: "backBtn"
            icon: "close"
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
        }
        Arrow {
            objectName: "preBtn"
            icon: "back"
            anchors { right: middle.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        }
        Column {
            id: middle
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 40
            width: 200
            spacing: 6
            PageIndicator {
                objectName: "dots"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: count > 8 ? 6 : 12
            }
            Label {
                objectName: "Text"
                width: parent.width
                height: 40
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
            }
        }
        Arrow {
            objectName: "nextBtn"
            icon: "back"
            flipped: true
            anchors { left: middle.right; leftMargin: 16; verticalCenter: parent.verticalCenter }
        }
    }

    // A paging arrow; `pulse` makes it breathe for attention.
    component Arrow: IconButton {
        id: arrow
        property bool pulse: false
        property bool flipped: false
        transform: Scale { origin.x: arrow.width / 2; xScale: arrow.flipped ? -1 : 1 }
        SequentialAnimation on scale {
            running: arrow.pulse
            loops: Animation.Infinite
            NumberAnimation { to: 1.12; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1.0; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}
