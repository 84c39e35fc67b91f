// The count over a struck trail target: gold figures that pop up at spot (a share of the view,
// y up, set by the game each frame), rise and fade within t = 1 s. It takes no taps.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    objectName: "CountText"
    anchors.fill: parent
    enabled: false

    property string text: ""
    property point spot: Qt.point(0.5, 0.5)
    property real t: 0

    readonly property real pop: Math.min(1, t / 0.18)
    readonly property real rise: Math.min(1, t / 0.9)

    Label {
        x: root.width * root.spot.x - width / 2
        y: root.height * (1 - root.spot.y) - height - 70 * root.rise
        width: 200
        height: 80
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        color: Theme.coins
        font.pixelSize: Theme.sizeTitle
        font.weight: Font.Black
        style: Text.Outline
        styleColor: "#0B1B33"
        scale: 1.7 - 0.7 * root.pop
        opacity: root.t < 0.55 ? 1 : Math.max(0, 1 - (root.t - 0.55) / 0.4)
    }
}
