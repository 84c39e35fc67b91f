// What every pressable control shares: a press shrinks and darkens it, a release inside
// clicks, and a control that is not interactable takes no input at all.
import QtQuick
import "../theme"

Item {
    id: root
    property string uiKind: "Button"
    property bool interactable: true
    property real radius: Theme.radiusButton
    readonly property bool down: area.pressed && area.containsMouse
    signal clicked()
    signal pressed()
    signal released()

    enabled: interactable
    implicitWidth: Theme.minTarget
    implicitHeight: Theme.minTarget
    scale: down ? Theme.pressScale : 1
    Behavior on scale {
        NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // Small controls still catch a finger of 44 points.
        anchors.margins: Math.min(0, (Math.min(root.width, root.height) - Theme.minTarget) / 2)
        onPressed: root.pressed()
        onReleased: root.released()
        onClicked: root.clicked()
    }

    // The darkening, drawn over the control's own face.
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "black"
        opacity: root.down ? 1 - 1 / Theme.pressDarken : 0
        z: 10
    }
}
