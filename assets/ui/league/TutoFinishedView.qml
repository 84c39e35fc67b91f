// The end of the introduction over the kick scene's confetti: a trophy-gold title, what comes
// next, and the one way on, into the creation of the career.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "TutoFinishedView"
    anchors.fill: parent
    z: 65

    Rectangle {
        anchors.fill: parent
        color: "#800B1B33"
        MouseArea { anchors.fill: parent }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin + 8
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.coins
        }
        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 1.5

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150
                source: Qt.resolvedUrl("../../icons/goal.svg")
            }
            Title {
                objectName: "title"
                textKey: "tutoFinishedTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.coins
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                fontSizeMode: Text.FixedSize
            }
            Label {
                objectName: "Text"
                textKey: "tutoFinished"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideNone
                fontSizeMode: Text.FixedSize
            }
            PrimaryButton {
                objectName: "okBtn"
                textKey: "tutoFinishedOk"
                width: parent.width
            }
        }
    }
}
