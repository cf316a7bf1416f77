/*
 * Runs a real syncthing process on a home folder of its own, so that two of them can exchange one
 * folder over the loopback. Constructing a device creates its keys, reads its id and picks its
 * port. ShareWith() needs those of both sides, so construct both devices first, then call it on
 * each with the other as peer, then Start() them. A helper command that fails ends the whole test
 * run through qFatal.
 */
#include "common/syncthing_device.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include "common/files.h"

namespace {

// A TCP port of 127.0.0.1 that nothing listens on now.
int FreeLoopbackPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which asks the kernel to choose a free one; getsockname() then reads back
  // which it chose, in network byte order.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    qFatal("no free port on 127.0.0.1");
  ::close(socket);
  return ntohs(address.sin_port);
}

QString Syncthing() { return QStandardPaths::findExecutable(QStringLiteral("syncthing")); }

QByteArray RunSyncthing(const QStringList& arguments) {
  QProcess process;
  process.start(Syncthing(), arguments);
  // Gives up after 30 seconds. A command that cannot be started also ends here, as
  // waitForFinished() then returns false.
  if (!process.waitForFinished(30'000) || process.exitCode() != 0)
    qFatal("syncthing %s failed: %s", qPrintable(arguments.join(u' ')),
           process.readAllStandardError().constData());
  return process.readAllStandardOutput();
}

QString DeviceElement(const SyncthingDevice& device, int port) {
  return QStringLiteral(
             "  <device id=\"%1\" compression=\"metadata\">\n"
             "    <address>tcp://127.0.0.1:%2</address>\n"
             "  </device>\n")
      .arg(device.id())
      .arg(port);
}

}  // namespace

bool SyncthingInstalled() { return !Syncthing().isEmpty(); }

SyncthingDevice::SyncthingDevice(QString folder)
    : folder_(std::move(folder)), port_(FreeLoopbackPort()) {
  // Syncthing refuses to sync a folder that lacks this marker. mkpath() makes the shared folder
  // along with it, and the name is appended directly because folder_ ends with "/".
  QDir().mkpath(folder_ + QStringLiteral(".stfolder"));
  // This has to come before the id is asked for: the id is derived from the certificate that
  // generate writes into the home folder.
  RunSyncthing({QStringLiteral("generate"), QStringLiteral("--home=") + home_.path(),
                QStringLiteral("--no-default-folder")});
  // The output ends with a newline, which trimmed() keeps out of the id and so out of the XML
  // attributes.
  id_ = QString::fromLatin1(
            RunSyncthing({QStringLiteral("--device-id"), QStringLiteral("--home=") + home_.path()}))
            .trimmed();
  // Errors and normal output go into one stream, so log() gets both in the order they came.
  process_.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
  environment.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
  process_.setProcessEnvironment(environment);
}

// Stopping here, before the members are destroyed, means the process has ended when home_ removes
// its temporary folder.
SyncthingDevice::~SyncthingDevice() { Stop(); }

void SyncthingDevice::ShareWith(const SyncthingDevice& peer) {
  // The "%" of minDiskFree has no digit after it, so arg() leaves it as it is.
  const QString config = QStringLiteral(
      "<configuration version=\"36\">\n"
      "  <folder id=\"kazenoki\" label=\"kazenoki\" path=\"%1\" type=\"sendreceive\"\n"
      "          rescanIntervalS=\"1\" fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\">\n"
      "    <device id=\"%2\"></device>\n"
      "    <device id=\"%3\"></device>\n"
      "    <minDiskFree unit=\"%\">0</minDiskFree>\n"
      "    <maxConflicts>10</maxConflicts>\n"
      "  </folder>\n"
      "%4%5"
      "  <gui enabled=\"false\"></gui>\n"
      "  <options>\n"
      "    <listenAddress>tcp://127.0.0.1:%6</listenAddress>\n"
      "    <globalAnnounceServer></globalAnnounceServer>\n"
      "    <globalAnnounceEnabled>false</globalAnnounceEnabled>\n"
      "    <localAnnounceEnabled>false</localAnnounceEnabled>\n"
      "    <relaysEnabled>false</relaysEnabled>\n"
      "    <natEnabled>false</natEnabled>\n"
      "    <stunKeepaliveStartS>0</stunKeepaliveStartS>\n"
      "    <stunKeepaliveMinS>0</stunKeepaliveMinS>\n"
      "    <stunServer></stunServer>\n"
      "    <urAccepted>-1</urAccepted>\n"
      "    <urSeen>3</urSeen>\n"
      "    <crashReportingEnabled>false</crashReportingEnabled>\n"
      "    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>\n"
      "    <startBrowser>false</startBrowser>\n"
      "    <announceLANAddresses>false</announceLANAddresses>\n"
      "    <setLowPriority>false</setLowPriority>\n"
      "  </options>\n"
      "</configuration>\n");
  // Replaces the config.xml that generate made. All six values go in with one arg() call, which
  // does not look for markers in inserted text, so a folder path holding "%2" stays intact. The
  // process reads the file at start-up, so write it before Start().
  WriteWholeFile(home_.filePath(QStringLiteral("config.xml")),
                 config
                     .arg(folder_, id_, peer.id_, DeviceElement(*this, port_),
                          DeviceElement(peer, peer.port_), QString::number(port_))
                     .toUtf8());
}

void SyncthingDevice::Start() {
  process_.start(Syncthing(), {QStringLiteral("serve"), QStringLiteral("--home=") + home_.path(),
                               QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                               QStringLiteral("--no-upgrade"), QStringLiteral("--logflags=0")});
  // This waits for the process to be launched, not for it to listen or to reach its peer; a test
  // has to wait for the synced files itself.
  if (!process_.waitForStarted()) qFatal("syncthing does not start");
}

void SyncthingDevice::Stop() {
  // Makes a second Stop(), or the destructor after one, do nothing.
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  // terminate() asks for an orderly exit; only after 10 seconds without one is the process killed.
  if (!process_.waitForFinished(10'000)) {
    process_.kill();
    process_.waitForFinished();
  }
}

// readAll() takes the output out of the buffer, so a second call returns just what arrived since
// the first.
QString SyncthingDevice::log() { return QString::fromUtf8(process_.readAll()); }
