// A ring filled clockwise from the top by fillAmount (0 to 1): timers, cooldowns.
import QtQuick
import QtQuick.Shapes
import "../theme"

Item {
    id: root
    property string uiKind: "Image"
    property real fillAmount: 1
    property color color: Theme.energy
    property bool grey: false
    property real thickness: width * 0.14
    implicitWidth: 96
    implicitHeight: 96

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Qt.rgba(0, 0, 0, 0.35)
            strokeWidth: root.thickness
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: (root.width - root.thickness) / 2; radiusY: radiusX
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: root.grey ? Theme.textDisabled : root.color
            strokeWidth: root.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: (root.width - root.thickness) / 2; radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, root.fillAmount))
            }
        }
    }
}
