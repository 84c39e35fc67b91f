// A rating word bursting over the kick scene, below the result banner: a flash and a widening
// ring, sparks thrown out, then the word springing in, holding and fading. Tier 1 adds turning
// rays of light behind it, tier 2 gold glints and a shine sweeping across the word. Everything
// follows t, the effect's age in game seconds, which the game sets each frame (2.5 s in all).
// It takes no taps.
import QtQuick
import QtQuick.Shapes
import "../controls"
import "../theme"

Item {
    id: root
    objectName: "RateEffect"
    anchors.fill: parent
    enabled: false

    property string text: ""
    property color tint: Theme.won
    property int tier: 0
    property real t: 0

    // 0..1 through a phase that starts at `from` and lasts `span` seconds.
    function phase(from, span) { return Math.max(0, Math.min(1, (t - from) / span)) }
    function outCubic(x) { return 1 - Math.pow(1 - x, 3) }
    function outBack(x) {
        var c = 1.9
        return 1 + (c + 1) * Math.pow(x - 1, 3) + c * Math.pow(x - 1, 2)
    }
    // The whole effect fades out over its last half second.
    readonly property real fadeOut: 1 - phase(1.95, 0.5)
    readonly property real unit: Math.min(width, height * 0.6) / 720

    Item {
        id: centre
        x: root.width / 2
        y: root.height * 0.58
        width: 0
        height: 0

        // ---- the flash: a soft disc that swells and fades at once
        Shape {
            id: flash
            readonly property real r: 260 * root.unit * (0.3 + 1.1 * root.outCubic(root.phase(0, 0.3)))
            x: -r; y: -r; width: 2 * r; height: 2 * r
            opacity: 0.85 * (1 - root.phase(0.02, 0.33))
            visible: opacity > 0
            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: flash.r; centerY: flash.r; centerRadius: flash.r
                    focalX: flash.r; focalY: flash.r
                    GradientStop { position: 0.0; color: "#FFFFFFFF" }
                    GradientStop { position: 0.35; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.8) }
                    GradientStop { position: 1.0; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0) }
                }
                PathAngleArc {
                    centerX: flash.r; centerY: flash.r; radiusX: flash.r; radiusY: flash.r
                    startAngle: 0; sweepAngle: 360
                }
            }
        }

        // ---- rays of light turning slowly behind the word (tiers 1 and 2)
        Item {
            id: rays
            visible: root.tier >= 1 && opacity > 0
            opacity: 0.55 * root.phase(0.05, 0.3) * root.fadeOut
            rotation: 18 * root.t
            scale: 0.6 + 0.4 * root.outCubic(root.phase(0.05, 0.5))
            readonly property int count: root.tier >= 2 ? 16 : 12
            readonly property real reach: 430 * root.unit
            Repeater {
                model: rays.count
                Shape {
                    id: ray
                    readonly property real half: rays.reach * (index % 2 === 0 ? 0.16 : 0.09)
                    rotation: 360 * index / rays.count
                    width: 0; height: 0
                    ShapePath {
                        strokeColor: "transparent"
                        fillGradient: LinearGradient {
                            x1: 0; y1: 0; x2: 0; y2: -rays.reach
                            GradientStop { position: 0.0; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.9) }
                            GradientStop { position: 1.0; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0) }
                        }
                        startX: 0; startY: 0
                        PathLine { x: -ray.half; y: -rays.reach }
                        PathLine { x: ray.half; y: -rays.reach }
                        PathLine { x: 0; y: 0 }
                    }
                }
            }
        }

        // ---- the ring: a thin white-edged circle that widens and thins out
        Rectangle {
            readonly property real r: 330 * root.unit * root.outCubic(root.phase(0.04, 0.7))
            x: -r; y: -r; width: 2 * r; height: 2 * r; radius: r
            color: "transparent"
            border.width: Math.max(2, 16 * root.unit * (1 - root.phase(0.04, 0.7)))
            border.color: Qt.rgba(root.tint.r * 0.5 + 0.5, root.tint.g * 0.5 + 0.5, root.tint.b * 0.5 + 0.5, 1)
            opacity: 1 - root.phase(0.2, 0.55)
            visible: opacity > 0 && r > 1
        }

        // ---- sparks flung out from the middle, falling a little as they fade
        Repeater {
            model: 12 + 8 * root.tier
            Rectangle {
                readonly property real seed: ((index * 7919) % 997) / 997
                readonly property real angle: 2 * Math.PI * (index / (12 + 8 * root.tier)) + seed * 0.5
                readonly property real u: root.outCubic(root.phase(0.03 + 0.06 * seed, 0.85))
                readonly property real reach: (210 + 170 * seed) * root.unit
                readonly property real size: (12 + 14 * ((index * 31) % 7) / 6) * root.unit * (1 - 0.7 * u)
                x: Math.sin(angle) * reach * u - size / 2
                y: -Math.cos(angle) * reach * u * 0.8 + 90 * root.unit * u * u - size / 2
                width: size; height: size
                rotation: 45 + 360 * u * (seed - 0.5)
                radius: index % 3 === 0 ? size / 2 : 2
                color: index % 3 === 0 ? "white" : (index % 3 === 1 ? root.tint : Theme.coins)
                opacity: (1 - root.phase(0.55 + 0.3 * seed, 0.45)) * (root.t > 0.03 ? 1 : 0)
                visible: opacity > 0
            }
        }

        // ---- the word, on a slanted band of its colour
        Item {
            id: word
            readonly property real enter: root.phase(0.08, 0.32)
            width: Math.min(root.width - 2 * Theme.margin, 680 * root.unit * 1.3)
            height: 150 * root.unit
            x: -width / 2
            y: -height / 2 - 26 * root.unit * root.phase(1.95, 0.5)
            opacity: Math.min(1, enter * 3) * root.fadeOut
            scale: (2.3 - 1.3 * root.outBack(enter)) * (1 + 0.1 * root.phase(1.95, 0.5))
            visible: opacity > 0

            Rectangle {
                id: band
                anchors.centerIn: parent
                width: Math.min(parent.width, label.contentWidth + 120 * root.unit)
                height: parent.height * 0.62
                radius: 10 * root.unit
                color: Qt.rgba(0.04, 0.09, 0.17, 0.72)
                border.width: 3
                border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.9)
                // Slanted forward about its middle.
                transform: Matrix4x4 {
                    matrix: Qt.matrix4x4(1, -0.22, 0, 0.11 * band.height, 0, 1, 0, 0,
                                         0, 0, 1, 0, 0, 0, 0, 1)
                }
            }
            // A darker copy just below gives the word its depth.
            Label {
                anchors.fill: label
                anchors.topMargin: 7 * root.unit
                anchors.bottomMargin: -7 * root.unit
                text: label.text
                font: label.font
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: label.minimumPixelSize
                color: "#0B1B33"
                opacity: 0.8
            }
            Label {
                id: label
                anchors.centerIn: parent
                width: parent.width - 40 * root.unit
                height: parent.height
                text: root.text
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Math.round(96 * root.unit)
                font.weight: Font.Black
                font.italic: true
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 2
                minimumPixelSize: Math.round(40 * root.unit)
                color: root.tint
                style: Text.Outline
                styleColor: "#0B1B33"
            }
            // Tier 2: a white shine sweeping across the word once it has landed.
            Item {
                anchors.fill: band
                clip: true
                visible: root.tier >= 2
                Rectangle {
                    readonly property real u: root.phase(0.5, 0.5)
                    x: -width + (parent.width + 2 * width) * u
                    y: -parent.height * 0.5
                    width: 46 * root.unit
                    height: parent.height * 2
                    rotation: 22
                    color: "white"
                    opacity: 0.55 * Math.sin(Math.PI * u)
                }
            }
        }

        // ---- tier 2: four-pointed gold glints twinkling round the word
        Repeater {
            model: root.tier >= 2 ? 6 : 0
            Shape {
                id: glint
                readonly property real seed: ((index * 104729) % 613) / 613
                readonly property real blink: Math.max(0, Math.sin(Math.PI * root.phase(0.35 + 0.18 * index, 0.6)))
                readonly property real r: (20 + 16 * seed) * root.unit * blink
                readonly property real w: r * 0.22
                x: (index % 2 === 0 ? -1 : 1) * (150 + 170 * seed) * root.unit
                y: ((index % 3) - 1) * 80 * root.unit - 20 * root.unit
                width: 0; height: 0
                visible: r > 0.5
                opacity: root.fadeOut
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: index % 2 === 0 ? Theme.coins : "white"
                    startX: 0; startY: -glint.r
                    PathLine { x: glint.w; y: -glint.w }
                    PathLine { x: glint.r; y: 0 }
                    PathLine { x: glint.w; y: glint.w }
                    PathLine { x: 0; y: glint.r }
                    PathLine { x: -glint.w; y: glint.w }
                    PathLine { x: -glint.r; y: 0 }
                    PathLine { x: -glint.w; y: -glint.w }
                    PathLine { x: 0; y: -glint.r }
                }
            }
        }
    }
}
