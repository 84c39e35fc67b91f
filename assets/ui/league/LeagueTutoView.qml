// The career's first steps in one card: a contract with a club, matches week by week, and the
// chances that are played in the kick scene; its button leads to the first offers.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LeagueTutoView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin
        anchors.centerIn: parent

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 1.5

            Title {
                objectName: "title"
                textKey: "leagueTutoTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "Text"
                textKey: "leagueTuto"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideNone
                fontSizeMode: Text.FixedSize
            }
            PrimaryButton {
                objectName: "closeBtn"
                textKey: "leagueTutoOk"
                width: parent.width
            }
        }
    }
}
