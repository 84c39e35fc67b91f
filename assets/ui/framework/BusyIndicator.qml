// The busy indicator: a turning arc in the main-action green over a faint scrim, centred on
// the screen. "small" draws the compact spinner; taps pass through to nothing below.
import QtQuick
import QtQuick.Shapes
import "../theme"

Item {
    objectName: "BusyIndicator"
    property bool small: false
    anchors.fill: parent
    z: 1000

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: parent.small ? 0.0 : 1.0
    }
    MouseArea {
        anchors.fill: parent
        enabled: !parent.small
    }
    Shape {
        id: arc
        width: parent.small ? 48 : 88
        height: width
        anchors.centerIn: parent
        ShapePath {
            strokeColor: Theme.action
            strokeWidth: arc.width / 9
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: arc.width / 2 - arc.width / 9
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 270
            }
        }
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
