#pragma once

namespace kvx {

// Port kinds are bit values so that a port list can be asked for several at once.
enum PortKind : int {
    kPortWifi = 1,
    kPortNetwork = 2,
    kPortBluetooth = 4,
    kPortBle = 8, // not supported: no port class
    kPortUsb = 16,
    kPortSerial = 32,
    kPortParallel = 64,
};

// Power status of a port: what IsConnected reports and what the parser announces.
enum PowerStatus : int {
    kPowerInitial = 2000,
    kPowerOnline = 2001,
    kPowerOffline = 2003,
};

// Connect modes: printer, gateway packets, detect at open.
enum ConnectMode : int {
    kConnectPrinter = 0,
    kConnectGateway = 1,
    kConnectDetect = 2,
};

constexpr int kDefaultNetPort = 9100;
constexpr int kReadBufferSize = 4096; // every read buffer of the library
constexpr int kDefaultWriteChunk = 4096;

} // namespace kvx
