// The small sign-in prompt of the game services: why to sign in, the services' picture, and OK
// to sign in.
import QtQuick
import "../controls"

DialogFrame {
    objectName: "ConnectGPlayAlert"

    PlatformBadge {
        objectName: "platform"
    }
}
