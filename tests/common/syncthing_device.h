#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Syncthing device of this machine for a test, sharing one folder with its peer: it
// listens on 127.0.0.1 only, and discovery (global and local), relays, NAT traversal, STUN,
// usage and crash reports and upgrade checks are all off, so nothing leaves the loopback.
// The folder is rescanned every second and watched.
class SyncthingDevice {
 public:
  // folder: the shared folder (ending with "/"), made when missing.
  explicit SyncthingDevice(QString folder);
  ~SyncthingDevice();

  // Writes the configuration that shares the folder with peer, each at its address.
  void ShareWith(const SyncthingDevice& peer);
  // Starts or stops the device; Start() waits until it runs.
  void Start();
  void Stop();

  const QString& id() const { return id_; }
  const QString& folder() const { return folder_; }
  // The device's own output, for a failing test's message.
  QString log();

 private:
  QTemporaryDir home_;
  QString folder_;
  QString id_;
  int port_;
  QProcess process_;
};

// Whether `syncthing` can be run here.
bool SyncthingInstalled();
