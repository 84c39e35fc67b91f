// A picture (an icon, a flag, a kit) by resource path. color tints it as a multiply (white keeps
// it as drawn, and its alpha fades it), grey gives the disabled look, and fillAmount below 1
// shows only a clockwise sweep from the top (timers, cooldowns). The effects only come in when
// asked for, so plain pictures cost nothing extra. A vector picture's tint is drawn by the
// picture cache, once per colour; liveTint keeps a tint that animates on the blend effect, which
// follows every frame without keeping a picture per colour.
import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects

Item {
    id: root
    property string uiKind: "Image"
    // A relative path is read from this folder; other templates pass Qt.resolvedUrl(...).
    property url source
    property alias fillMode: picture.fillMode
    // Drawn on a loader thread, for a picture that shows only a while after its screen opens:
    // the first frame does not wait for it.
    property alias asynchronous: picture.asynchronous
    property color color: "white"
    property bool grey: false
    property real fillAmount: 1
    property bool liveTint: false
    readonly property bool tinted: color.r < 0.999 || color.g < 0.999 || color.b < 0.999
    readonly property bool vector: {
        var s = String(Qt.resolvedUrl(source))
        return s.startsWith("file:///") && s.endsWith(".svg")
    }
    // Tinted through the blend effect rather than by the picture cache.
    readonly property bool blended: tinted && (liveTint || !vector)
    // Greyed, swept and blend-tinted pictures are drawn through effects, built only for them:
    // a plain picture is one image, since a screen holds dozens of icons.
    readonly property bool effected: grey || fillAmount < 1 || blended
    implicitWidth: 48
    implicitHeight: 48
    width: implicitWidth
    height: implicitHeight

    Image {
        id: picture
        // Vector files come through the picture cache, drawn once per size, as a fitted (or
        // cropped) picture or stretched to the size asked for.
        source: {
            if (!root.vector) return root.source
            var s = String(Qt.resolvedUrl(root.source))
            var fits = fillMode === Image.PreserveAspectFit || fillMode === Image.PreserveAspectCrop
            var mode = fits ? "fit" : "stretch"
            if (root.tinted && !root.liveTint) mode += "+" + String(Qt.rgba(root.color.r,
                root.color.g, root.color.b, 1)).substring(1)
            return "image://pictures/" + mode + s.substring(7)
        }
        anchors.fill: parent
        sourceSize.width: Math.max(1, width * 2)
        sourceSize.height: Math.max(1, height * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
        opacity: root.color.a
        visible: !root.effected
    }

    Loader {
        anchors.fill: parent
        active: root.effected
        sourceComponent: Item {
            Item {
                id: swept
                anchors.fill: parent
                opacity: root.color.a * (root.grey ? 0.55 : 1)
                layer.enabled: root.fillAmount < 1
                layer.effect: OpacityMask {
                    maskSource: sweepLoader.item
                }

                Item {
                    id: face
                    anchors.fill: parent
                    layer.enabled: root.grey
                    layer.effect: Desaturate {
                        desaturation: 1
                    }

                    // The same picture (one pixmap in the cache) inside the effects.
                    Image {
                        id: inner
                        anchors.fill: parent
                        source: picture.source
                        sourceSize: picture.sourceSize
                        fillMode: picture.fillMode
                        smooth: true
                        visible: !root.blended
                    }
                    // Multiply: the picture's colours times the tint, keeping its shading and
                    // outline. Built only for a tint the cache does not draw: the effects'
                    // offscreen layers cost each screen that shows many tinted pictures a good
                    // part of its opening.
                    Loader {
                        anchors.fill: parent
                        active: root.blended
                        sourceComponent: Item {
                            ColorOverlay {
                                id: flat
                                anchors.fill: parent
                                source: inner
                                color: Qt.rgba(root.color.r, root.color.g, root.color.b, 1)
                                visible: false
                            }
                            Blend {
                                anchors.fill: parent
                                source: inner
                                foregroundSource: flat
                                mode: "multiply"
                            }
                        }
                    }
                }
            }

            // The part of the picture left to show: a pie from twelve o'clock, clockwise;
            // built only for a sweep.
            Loader {
                id: sweepLoader
                anchors.fill: parent
                active: root.fillAmount < 1
                sourceComponent: Shape {
                    id: sweep
                    visible: false
                    layer.enabled: true
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: "white"
                        startX: sweep.width / 2
                        startY: sweep.height / 2
                        PathAngleArc {
                            centerX: sweep.width / 2
                            centerY: sweep.height / 2
                            radiusX: Math.max(sweep.width, sweep.height)
                            radiusY: radiusX
                            startAngle: -90
                            sweepAngle: 360 * Math.max(0, Math.min(1, root.fillAmount))
                        }
                        PathLine {
                            x: sweep.width / 2
                            y: sweep.height / 2
                        }
                    }
                }
            }
        }
    }
}
