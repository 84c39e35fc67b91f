// The window's root: the stage is 720 points wide, scaled to the window's width, with the 3D
// layer at the bottom and the UI layer above it. The window code finds its parts by name.
import QtQuick
import "theme"

Item {
    id: window
    readonly property real layoutScale: Math.max(1, width) / 720

    Item {
        id: stage
        objectName: "stage"
        width: 720
        height: window.height / window.layoutScale
        scale: window.layoutScale
        transformOrigin: Item.TopLeft

        Backdrop {
            anchors.fill: parent
        }
        Item {
            objectName: "layer3d"
            anchors.fill: parent
        }
        Item {
            objectName: "uiLayer"
            anchors.fill: parent
        }
    }
}
