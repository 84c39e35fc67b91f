// The screens' background: a night sky fading into the stand lights, with the lines of a pitch
// drawn faintly over it.
import QtQuick

Item {
    id: root
    readonly property color lineColor: Qt.rgba(1, 1, 1, 0.05)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.backgroundTop }
            GradientStop { position: 1.0; color: Theme.backgroundBottom }
        }
    }

    // Mown stripes, barely there.
    Column {
        anchors.fill: parent
        Repeater {
            model: 12
            Rectangle {
                width: root.width
                height: root.height / 12
                color: index % 2 ? Qt.rgba(1, 1, 1, 0.018) : "transparent"
            }
        }
    }

    // The floodlights' haze over the top of the screen.
    Rectangle {
        width: root.width
        height: root.height * 0.35
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0.62, 0.80, 1, 0.10) }
            GradientStop { position: 1.0; color: Qt.rgba(0.62, 0.80, 1, 0) }
        }
    }

    // Pitch markings: halfway line, centre circle and both penalty areas.
    Item {
        id: pitch
        anchors.fill: parent
        anchors.margins: 40
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: root.lineColor
            border.width: 4
        }
        Rectangle {
            width: parent.width
            height: 4
            anchors.verticalCenter: parent.verticalCenter
            color: root.lineColor
        }
        Rectangle {
            width: parent.width * 0.36
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: "transparent"
            border.color: root.lineColor
            border.width: 4
        }
        Repeater {
            model: 2
            // By id, not parent: a delegate outlives its parent link while the tree is torn down.
            Rectangle {
                width: pitch.width * 0.6
                height: pitch.height * 0.14
                x: (pitch.width - width) / 2
                y: index === 0 ? 0 : pitch.height - height
                color: "transparent"
                border.color: root.lineColor
                border.width: 4
            }
        }
    }
}
