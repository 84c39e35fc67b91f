// One shoe effect of the developers' list in the kick scene: its name as the shoes table spells
// it, a dash for a pair without an effect.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "BuffNameRender"
    width: parent ? parent.width : 244
    height: 34

    Label {
        objectName: "Text"
        anchors.fill: parent
        anchors.leftMargin: 8
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: "#FFC531"
    }
}
