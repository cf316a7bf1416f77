<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AnalysisPage</name>
    <message>
        <source>的中入力のページで矢の結果を入力すると、
ここに期間の成績と推移が表示されます。</source>
        <translation>Enter the results of your arrows on the Results page,
and the figures and trend of a period appear here.</translation>
    </message>
    <message>
        <source>この期間に入力された矢はありません。
上で期間を選び直してください。</source>
        <translation>No arrows were entered in this period.
Choose another period above.</translation>
    </message>
    <message>
        <source>コメントを検索（全期間）</source>
        <translation>Search comments (all days)</translation>
    </message>
    <message>
        <source>バックアップ…</source>
        <translation>Backups…</translation>
    </message>
    <message>
        <source>期間レポートを表示</source>
        <translation>Show report</translation>
    </message>
    <message>
        <source>期間レポートを保存…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>CSVに書き出す…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>矢ごと（1本1行）</source>
        <translation>By arrow (a row per arrow)</translation>
    </message>
    <message>
        <source>日ごと（1日1行）</source>
        <translation>By day (a row per day)</translation>
    </message>
    <message>
        <source>記録がありません</source>
        <translation>No record yet</translation>
    </message>
    <message>
        <source>データフォルダを読めません：</source>
        <translation>Cannot read the data folder: </translation>
    </message>
    <message>
        <source>読めないファイル：%1件</source>
        <translation>Unreadable files: %1</translation>
    </message>
</context>
<context>
    <name>ArrowChoiceDialog</name>
    <message>
        <source>位置なし</source>
        <translation>no mark</translation>
    </message>
    <message>
        <source> 非表示</source>
        <translation> hidden</translation>
    </message>
    <message>
        <source>カゼノキ</source>
        <translation>Kazenoki</translation>
    </message>
    <message>
        <source>%1 の記録は、%2と%3で違うように変えられた矢があります。
矢ごとに残す方を選んでください。</source>
        <translation>Some arrows of the record of %1 were changed differently in %2 and in %3.
Choose for each arrow which to keep.</translation>
    </message>
    <message>
        <source>矢</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>%1立目 %2本目</source>
        <translation>Round %1, arrow %2</translation>
    </message>
    <message>
        <source>すべて%1の方</source>
        <translation>All from %1</translation>
    </message>
    <message>
        <source>選んだ方で保存</source>
        <translation>Save as chosen</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>the file</translation>
    </message>
    <message>
        <source>このウィンドウ</source>
        <translation>this window</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>%1日</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>バックアップ</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>カゼノキは毎日最初の起動時に記録をバックアップし、直近の7日分、5週分、12か月分を残します。
保存先：%1</source>
        <translation>Kazenoki backs up the record when it first starts each day, and keeps the last 7 days, 5 weeks and 12 months.
Saved in: %1</translation>
    </message>
    <message>
        <source>作成日時</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>日数</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>今すぐバックアップ</source>
        <translation>Back up now</translation>
    </message>
    <message>
        <source>復元…</source>
        <translation>Restore…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>このバックアップから復元すると：</source>
        <translation>Restoring from this backup would:</translation>
    </message>
    <message>
        <source>バックアップはまだありません。</source>
        <translation>There are no backups yet.</translation>
    </message>
    <message>
        <source>今の記録と同じです。</source>
        <translation>It is the same as the record now.</translation>
    </message>
    <message>
        <source>バックアップを作成しました（%1日）。</source>
        <translation>Backup made (%1 days).</translation>
    </message>
    <message>
        <source>復元確認</source>
        <translation>Confirm restore</translation>
    </message>
    <message>
        <source>%1 のバックアップから記録を復元します。
今の記録は先にバックアップします。
復元しますか？</source>
        <translation>The record will be restored from the backup of %1.
The record as it is now is backed up first.
Restore?</translation>
    </message>
    <message>
        <source>復元しました。</source>
        <translation>Restored.</translation>
    </message>
    <message>
        <source>復元しました。復元前の記録は %1 のバックアップにあります。</source>
        <translation>Restored. The record as it was is in the backup of %1.</translation>
    </message>
</context>
<context>
    <name>CalendarMarks</name>
    <message>
        <source>下位20％（%1％未満）</source>
        <translation>Bottom 20% (below %1%)</translation>
    </message>
    <message>
        <source>上位%1％（%2％以上）</source>
        <translation>Top %1% (%2% or more)</translation>
    </message>
    <message>
        <source>%1本中 %2中（%3）</source>
        <translation>%2 hits of %1 (%3)</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>別のコンピュータでの変更が、競合したコピーにあります。開くと合わせられます。</source>
        <translation>Changes made on another computer are in a conflict copy; open the day to merge them.</translation>
    </message>
</context>
<context>
    <name>ClubMembers</name>
    <message>
        <source>部のフォルダ %1 を読めません：%2</source>
        <translation>Cannot read the club folder %1: %2</translation>
    </message>
</context>
<context>
    <name>ClubPage</name>
    <message>
        <source>成績</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>出席</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>本以上</source>
        <translation>+</translation>
    </message>
    <message>
        <source>立の入力…</source>
        <translation>Round…</translation>
    </message>
    <message>
        <source>レポート</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>本数</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>部員</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>%1 %2本中 %3中（%4％）</source>
        <translation>%1 %3 of %2 hit (%4%)</translation>
    </message>
    <message>
        <source>M月d日</source>
        <translation>MMM d</translation>
    </message>
</context>
<context>
    <name>ClubRoom</name>
    <message>
        <source>部</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>フォルダ %1 を作成できません</source>
        <translation>Cannot create the folder %1</translation>
    </message>
</context>
<context>
    <name>ClubTable</name>
    <message>
        <source>部員</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>練習日数</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>本数</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>的中</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>的中率</source>
        <translation>Hit rate</translation>
    </message>
    <message>
        <source>1本目</source>
        <translation>4th {1本?}</translation>
    </message>
    <message>
        <source>2本目</source>
        <translation>4th {2本?}</translation>
    </message>
    <message>
        <source>3本目</source>
        <translation>4th {3本?}</translation>
    </message>
    <message>
        <source>4本目</source>
        <translation>4th arrow</translation>
    </message>
    <message>
        <source>皆中</source>
        <translation>Kaichu</translation>
    </message>
    <message>
        <source>最長連続</source>
        <translation>Longest run</translation>
    </message>
    <message>
        <source>前期間比</source>
        <translation>vs previous</translation>
    </message>
    <message>
        <source>日数</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>1本</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2本</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3本</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4本</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>連続</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>前期比</source>
        <translation>vs prev.</translation>
    </message>
    <message>
        <source>部</source>
        <translation>Club</translation>
    </message>
</context>
<context>
    <name>ClubWindow</name>
    <message>
        <source>開いたことのある部はありません。
kazenoki --club フォルダ で部を開いてください。</source>
        <translation>No club has been opened yet.
Open one with kazenoki --club FOLDER.</translation>
    </message>
    <message>
        <source>部のフォルダ %1 には部員のフォルダがありません。</source>
        <translation>The club folder %1 holds no member folders.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>使い方: kazenoki [コマンド [オプション]]
コマンドなしで起動すると、記録のウィンドウが開きます。

コマンド:</source>
        <translation>Usage: kazenoki [COMMAND [OPTIONS]]
Without a command, the record window opens.

Commands:</translation>
    </message>
    <message>
        <source>kazenoki コマンド --help で、そのコマンドのオプションを表示します。
kazenoki --version で、バージョンを表示します。</source>
        <translation>kazenoki COMMAND --help shows the options of a command.
kazenoki --version prints the version.</translation>
    </message>
    <message>
        <source>kazenoki: 不明なコマンドです: %1</source>
        <translation>kazenoki: unknown command: %1</translation>
    </message>
    <message>
        <source>期間の成績を JSON で出力する</source>
        <translation>print the figures of a period as JSON</translation>
    </message>
    <message>
        <source>期間の記録を CSV に書き出す</source>
        <translation>write the record of a period as CSV</translation>
    </message>
    <message>
        <source>期間のレポートを HTML ページに書き出す</source>
        <translation>write the report of a period as an HTML page</translation>
    </message>
    <message>
        <source>記録を zip アーカイブに保存する</source>
        <translation>save the record as a zip archive</translation>
    </message>
    <message>
        <source>バックアップのアーカイブから記録を戻す</source>
        <translation>put the record back from a backup archive</translation>
    </message>
    <message>
        <source>  --data DIR          データフォルダ（既定: プログラムと同じ場所に data/ が
                      あればそこ、なければ $XDG_DATA_HOME/kazenoki/data）</source>
        <translation>  --data DIR          the data folder (default: data/ beside the program, if there is
                      one, else $XDG_DATA_HOME/kazenoki/data)</translation>
    </message>
    <message>
        <source>  --from YYYY-MM-DD   最初の日（既定: 記録の最初の日）</source>
        <translation>  --from YYYY-MM-DD   the first day (default: the first recorded day)</translation>
    </message>
    <message>
        <source>  --to YYYY-MM-DD     最後の日（既定: 記録の最後の日）</source>
        <translation>  --to YYYY-MM-DD     the last day (default: the last recorded day)</translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>%1 を指定してください</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>--data にはフォルダを指定してください</source>
        <translation>--data needs a folder</translation>
    </message>
    <message>
        <source>日付（YYYY-MM-DD）ではありません: %1</source>
        <translation>not a date (YYYY-MM-DD): %1</translation>
    </message>
    <message>
        <source>--from が --to より後の日です</source>
        <translation>--from is later than --to</translation>
    </message>
    <message>
        <source>期間の成績を一つの JSON オブジェクトとして出力します。</source>
        <translation>Prints the figures of a period as one JSON object.</translation>
    </message>
    <message>
        <source>  --json              JSON で出力する（必須）</source>
        <translation>  --json              write JSON (required)</translation>
    </message>
    <message>
        <source>期間の記録を CSV（UTF-8）で書き出します。</source>
        <translation>Writes the record of a period as CSV (UTF-8).</translation>
    </message>
    <message>
        <source>  --csv arrows|days   矢ごと（1本1行）か日ごと（1日1行）</source>
        <translation>  --csv arrows|days   a row for each arrow, or for each day</translation>
    </message>
    <message>
        <source>  -o FILE             書き出すファイル（必須）。- で標準出力</source>
        <translation>  -o FILE             the file to write (required); - for standard output</translation>
    </message>
    <message>
        <source>--csv arrows か --csv days を指定してください</source>
        <translation>--csv arrows or --csv days is required</translation>
    </message>
    <message>
        <source>期間のレポートを HTML ページとして書き出します。図は FILE.files/ に置きます。</source>
        <translation>Writes the report of a period as an HTML page, its pictures in FILE.files/.</translation>
    </message>
    <message>
        <source>  -o FILE.htm         書き出すページ（必須）。- で標準出力（図なし）</source>
        <translation>  -o FILE.htm         the page to write (required); - for standard output, without
                      the pictures</translation>
    </message>
    <message>
        <source>記録（日のファイルと Setting.ini）を一つの zip アーカイブに保存し、そのパスを出力します。
-o がなければ、バックアップのフォルダに新しいアーカイブを作ります。このフォルダには
日ごとの 7 個、週ごとの 5 個、月ごとの 12 個のアーカイブが残ります。</source>
        <translation>Saves the record (its day files and Setting.ini) as one zip archive and prints its path.
Without -o, a new archive in the backups folder, which keeps the last 7 daily, 5 weekly
and 12 monthly archives.</translation>
    </message>
    <message>
        <source>  -o FILE             代わりに書き出すアーカイブ</source>
        <translation>  -o FILE             the archive to write instead</translation>
    </message>
    <message>
        <source>-o にはファイルを指定してください</source>
        <translation>-o needs a file</translation>
    </message>
    <message>
        <source>バックアップのアーカイブから記録を戻します。アーカイブにない日はそのまま残ります。
記録の各ファイルについて &quot;add&quot;、&quot;change&quot; か &quot;leave&quot; とその名前を出力し、今の記録を
バックアップして（戻したことを取り消せるように）から、戻します。</source>
        <translation>Puts the record back from a backup archive; the days it does not hold stay. Prints
&quot;add&quot;, &quot;change&quot; or &quot;leave&quot; and the name of each file of the record, then backs up
the record as it is, so that the restore can be undone, and restores it.</translation>
    </message>
    <message>
        <source>  --dry-run           戻すと何をするかを出力するだけ</source>
        <translation>  --dry-run           only print what the restore would do</translation>
    </message>
    <message>
        <source>kazenoki restore: 戻す前の記録は %1 にあります</source>
        <translation>kazenoki restore: the record as it was is in %1</translation>
    </message>
    <message>
        <source>競合したコピー、読めない日のファイル、書き込みの残りを一覧する</source>
        <translation>list conflict copies, unreadable day files and leftovers</translation>
    </message>
    <message>
        <source>同期された記録の競合したコピーを合わせる</source>
        <translation>merge the conflict copies of a synchronised record</translation>
    </message>
    <message>
        <source>同期するツールが残した競合したコピー、読めない日のファイル、途中で切れた書き込みの残りを、
1 行に一つずつ出力します。何もなければ終了ステータス 0、あれば 1 です。</source>
        <translation>Lists the conflict copies that a synchronising tool left, the day files that cannot be
read and the leftovers of cut-off writes, one a line. Exit status 0 when there are none,
1 when there are.</translation>
    </message>
    <message>
        <source>%1: %2 の競合したコピー</source>
        <translation>%1: conflict copy of %2</translation>
    </message>
    <message>
        <source>%1: 途中で切れた書き込みの残り</source>
        <translation>%1: leftover of a cut-off write</translation>
    </message>
    <message>
        <source>競合したコピーのうち、どの矢も食い違わないものを日のファイルに合わせ、コピーはごみ箱に
移します。残ったコピーは、ウィンドウで選べるように名前を出力します。一つでも残れば
終了ステータス 1 です。</source>
        <translation>Merges each conflict copy into its day&apos;s file where no arrow differs, and moves the
copy to the trash. Names the copies left for the window. Exit status 1 when any is left.</translation>
    </message>
    <message>
        <source>%1: %2 に合わせました</source>
        <translation>%1: merged into %2</translation>
    </message>
    <message>
        <source>%1: %2 本目の矢が食い違います。ウィンドウでその日を開いてください</source>
        <translation>%1: arrows %2 differ: open the day in the window</translation>
    </message>
    <message>
        <source>部の期間の成績を JSON か CSV で出力する</source>
        <translation>print or write the figures of a club&apos;s period</translation>
    </message>
    <message>
        <source>部の期間の成績を、部員ごとと部全体について JSON で出力するか、部の表を CSV（UTF-8）で
書き出します。</source>
        <translation>Prints the figures of a club&apos;s period as JSON, each member&apos;s and the club&apos;s, or writes
the club&apos;s table as CSV (UTF-8).</translation>
    </message>
    <message>
        <source>  --club DIR          部のフォルダ（そのサブフォルダが部員のデータフォルダ。必須）</source>
        <translation>  --club DIR          the club folder, whose sub-folders are the members&apos; data folders
                      (required)</translation>
    </message>
    <message>
        <source>--club にはフォルダを指定してください</source>
        <translation>--club needs a folder</translation>
    </message>
    <message>
        <source>  --json              JSON で出力する</source>
        <translation>  --json              write JSON</translation>
    </message>
    <message>
        <source>  --csv               部の表を -o のファイルに CSV で書き出す</source>
        <translation>  --csv               write the club&apos;s table as CSV to the file of -o</translation>
    </message>
    <message>
        <source>  -o FILE             --csv の書き出すファイル。- で標準出力</source>
        <translation>  -o FILE             the file --csv writes; - for standard output</translation>
    </message>
    <message>
        <source>--json か --csv のどちらかを指定してください</source>
        <translation>--json or --csv is required</translation>
    </message>
</context>
<context>
    <name>CommentPage</name>
    <message>
        <source>今日のコメント：</source>
        <translation>Today&apos;s comment:</translation>
    </message>
    <message>
        <source>過去10日分のコメント(参照専用)：</source>
        <translation>Comments of the last 10 days (read only):</translation>
    </message>
</context>
<context>
    <name>CommentResultsView</name>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>的中率</source>
        <translation>Hit rate</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>「%1」を含むコメントはありません</source>
        <translation>No comment contains &quot;%1&quot;</translation>
    </message>
    <message>
        <source>「%1」を含むコメント：%2日（新しい順、ダブルクリックで開く）</source>
        <translation>Comments containing &quot;%1&quot;: %2 days (newest first; double-click to open)</translation>
    </message>
</context>
<context>
    <name>ConflictMerge</name>
    <message>
        <source>ファイル %1 を削除できません</source>
        <translation>Cannot delete the file %1</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>日付,立,本目,結果,X,Y,表示<byte value="xd"/>
</source>
        <translation>Date,Round,Arrow,Result,X,Y,Shown<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>日付,総本数,的中数,外れ数,失,的中率,皆中,コメント<byte value="xd"/>
</source>
        <translation>Date,Arrows,Hits,Misses,Faults,Hit rate,All four hit,Comment<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>○</source>
        <translation>hit</translation>
    </message>
    <message>
        <source>×</source>
        <translation>miss</translation>
    </message>
    <message>
        <source>失</source>
        <translation>fault</translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>カゼノキ: %1</source>
        <translation>kazenoki: %1</translation>
    </message>
</context>
<context>
    <name>DataFolderCommand</name>
    <message>
        <source>ファイル %1 は記録のファイルなので書き込みません</source>
        <translation>not writing %1: it is a file of the record</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>記録 %1 はすでに別のカゼノキのウィンドウで開かれています。</source>
        <translation>The record %1 is already open in another Kazenoki window.</translation>
    </message>
</context>
<context>
    <name>DayCalendar</name>
    <message>
        <source>ja_JP</source>
        <translation>en_US</translation>
    </message>
</context>
<context>
    <name>DayPanel</name>
    <message>
        <source>今日の成績</source>
        <translation>Day&apos;s results</translation>
    </message>
    <message>
        <source>総本数：200本</source>
        <translation>Arrows: 200</translation>
    </message>
    <message>
        <source>的中数：200本</source>
        <translation>Hits: 200</translation>
    </message>
    <message>
        <source>外れ数：0本</source>
        <translation>Misses: 0</translation>
    </message>
    <message>
        <source>的中率：0％</source>
        <translation>Hit rate: 0%</translation>
    </message>
    <message>
        <source>成績を印刷用に表示</source>
        <translation>Show for printing</translation>
    </message>
    <message>
        <source>成績をHTML形式で保存</source>
        <translation>Save as HTML</translation>
    </message>
    <message>
        <source>印刷表示＆保存設定</source>
        <translation>Print and save settings</translation>
    </message>
    <message>
        <source>今日のデータを削除</source>
        <translation>Delete this day&apos;s data</translation>
    </message>
    <message>
        <source>カゼノキ&#x3000;v.%1</source>
        <translation>Kazenoki v.%1</translation>
    </message>
</context>
<context>
    <name>DayRecovery</name>
    <message>
        <source>前回の入力</source>
        <translation>the unsaved entries</translation>
    </message>
</context>
<context>
    <name>DaySave</name>
    <message>
        <source>
「%1」はこのファイルに保存できない文字です。</source>
        <translation>
&quot;%1&quot; is a character this file cannot hold.</translation>
    </message>
</context>
<context>
    <name>DayStatistics</name>
    <message>
        <source>総本数：%1本</source>
        <translation>Arrows: %1</translation>
    </message>
    <message>
        <source>的中数：%1本</source>
        <translation>Hits: %1</translation>
    </message>
    <message>
        <source>外れ数：%1本</source>
        <translation>Misses: %1</translation>
    </message>
    <message>
        <source>的中率：%1％</source>
        <translation>Hit rate: %1%</translation>
    </message>
</context>
<context>
    <name>DiskChanges</name>
    <message>
        <source>この日のファイル</source>
        <translation>this day&apos;s file</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>the copy</translation>
    </message>
    <message>
        <source>競合したコピー</source>
        <translation>Conflict copy</translation>
    </message>
    <message>
        <source>この日には、別のコンピュータで同じ時に変えられた版 %1 があります。
二つを合わせて、この日の記録にしますか？（合わせたコピーはごみ箱に移します）</source>
        <translation>This day has a version %1 changed at the same time on another computer.
Merge the two into this day&apos;s record? (The merged copy goes to the trash.)</translation>
    </message>
</context>
<context>
    <name>FigureTables</name>
    <message>
        <source>本数</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>的中</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>的中率</source>
        <translation>Hit rate</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>All</translation>
    </message>
    <message>
        <source>練習日数</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>外れ数</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>失</source>
        <translation>Faults</translation>
    </message>
    <message>
        <source>皆中率</source>
        <translation>Kaichu rate</translation>
    </message>
    <message>
        <source>最長連続的中</source>
        <translation>Longest run</translation>
    </message>
    <message>
        <source>%1中 %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>皆中</source>
        <translation>Kaichu</translation>
    </message>
    <message>
        <source>立</source>
        <translation>Rounds (tachi)</translation>
    </message>
    <message>
        <source>中心のずれ</source>
        <translation>Centre offset</translation>
    </message>
    <message>
        <source>ばらつき</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>外れ</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>%1時 </source>
        <translation>%1 o&apos;clock </translation>
    </message>
    <message>
        <source>%1日</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1本</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1中</source>
        <translation>%1 of 4</translation>
    </message>
    <message>
        <source>%1％</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>1本目</source>
        <translation>1st arrow</translation>
    </message>
    <message>
        <source>2本目</source>
        <translation>2nd arrow</translation>
    </message>
    <message>
        <source>3本目</source>
        <translation>3rd arrow</translation>
    </message>
    <message>
        <source>4本目</source>
        <translation>4th arrow</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>ファイル %1 は開けません</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません</source>
        <translation>Cannot create the file %1</translation>
    </message>
</context>
<context>
    <name>FolderCreation</name>
    <message>
        <source>不正なファイル名です</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <source>ファイルへのアクセスが拒否されました</source>
        <translation>access to the file was denied</translation>
    </message>
    <message>
        <source>I/O エラー (%1)</source>
        <translation>I/O error (%1)</translation>
    </message>
    <message>
        <source>フォルダ %1 を作成できません</source>
        <translation>Cannot create the folder %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>的中入力</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>的中位置入力</source>
        <translation>Arrow marks</translation>
    </message>
    <message>
        <source>コメント入力</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>カゼノキ</source>
        <translation>Kazenoki</translation>
    </message>
    <message>
        <source>削除確認</source>
        <translation>Confirm delete</translation>
    </message>
    <message>
        <source>カゼノキ: %1</source>
        <translation>kazenoki: %1</translation>
    </message>
    <message>
        <source>終了確認</source>
        <translation>Confirm quit</translation>
    </message>
    <message>
        <source>変更を保存せずに終了しますか？</source>
        <translation>Quit without saving the changes?</translation>
    </message>
    <message>
        <source>%1 の記録を削除しますか？
記録はデスクトップのゴミ箱に移り、ゴミ箱から元に戻せます。</source>
        <translation>Delete the record of %1?
It goes to the desktop&apos;s trash, from which it can be put back.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>出力する項目を選択してください。</source>
        <translation>Choose what to include.</translation>
    </message>
    <message>
        <source>的中位置の表示方法を選択してください。</source>
        <translation>Choose how to show the arrow marks.</translation>
    </message>
    <message>
        <source>的中結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>的中位置</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>的中情報</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>数字で表示する</source>
        <translation>As numbers</translation>
    </message>
    <message>
        <source>点で表示する</source>
        <translation>As dots</translation>
    </message>
</context>
<context>
    <name>Guarded</name>
    <message>
        <source>ブラウザを起動できませんでした。
印刷用のファイルは %1 に作成しました。</source>
        <translation>The browser could not be started.
The page for printing was made at %1.</translation>
    </message>
</context>
<context>
    <name>HitGridPage</name>
    <message>
        <source>%1立目</source>
        <translation>Rd %1</translation>
    </message>
    <message>
        <source>1本目</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2本目</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3本目</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4本目</source>
        <translation>4th</translation>
    </message>
</context>
<context>
    <name>HitPositionPage</name>
    <message>
        <source>的中結果：(未入力)</source>
        <translation>Result: (not entered)</translation>
    </message>
    <message>
        <source>的中結果：○</source>
        <translation>Result: hit ○</translation>
    </message>
    <message>
        <source>的中結果：×</source>
        <translation>Result: miss ×</translation>
    </message>
    <message>
        <source>的中結果：失</source>
        <translation>Result: fault</translation>
    </message>
    <message>
        <source>この矢の的中を表示する</source>
        <translation>Show its mark</translation>
    </message>
    <message>
        <source>連続挿入モード</source>
        <translation>Auto-advance</translation>
    </message>
    <message>
        <source>的中を数字で表示</source>
        <translation>Show numbers</translation>
    </message>
    <message>
        <source>%1本目</source>
        <translation>#%1</translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;th colspan=&quot;6&quot;&gt;的中情報&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;center&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;th colspan=&quot;6&quot;&gt;Figures&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;center&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;th colspan=&quot;6&quot;&gt;的中結果&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;th colspan=&quot;6&quot;&gt;Results&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1立ち目～%2立ち目&lt;/td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Rounds %1-%2&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;th colspan=&quot;6&quot;&gt;的中位置&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;center&gt;&lt;img src=&quot;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;th colspan=&quot;6&quot;&gt;Arrow marks (yadokoro)&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;center&gt;&lt;img src=&quot;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;th colspan=&quot;6&quot;&gt;コメント&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;th colspan=&quot;6&quot;&gt;Comment&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;6&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;title&gt;練習記録&#x3000;%1&lt;/title&gt;</source>
        <translation>&lt;title&gt;Practice record %1&lt;/title&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;center&gt;練習記録&#x3000;%1&lt;/center&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;&lt;center&gt;Practice record %1&lt;/center&gt;&lt;/h1&gt;</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>MemberChooser</name>
    <message>
        <source>部員</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>%1本</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>OpenDay</name>
    <message>
        <source>この日の記録は %1 に保存しました</source>
        <translation>This day&apos;s record was saved in %1</translation>
    </message>
    <message>
        <source>ファイル %1 を削除できません</source>
        <translation>Cannot delete the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 は別のところで変更されていたため、そのままにしました</source>
        <translation>The file %1 had been changed elsewhere, so it was left as it is</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>シンボリックリンクです</source>
        <translation>it is a symbolic link</translation>
    </message>
</context>
<context>
    <name>PastComments</name>
    <message>
        <source>・%1年%2月%3日</source>
        <translation>• %1-%2-%3 </translation>
    </message>
</context>
<context>
    <name>PeriodChooser</name>
    <message>
        <source>今月</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>直近30日</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>今年</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>全期間</source>
        <translation>All days</translation>
    </message>
    <message>
        <source>期間指定</source>
        <translation>Dates…</translation>
    </message>
    <message>
        <source>〜</source>
        <translation>–</translation>
    </message>
    <message>
        <source>今月（%1年%2月）</source>
        <translation>This month (%1-%2)</translation>
    </message>
</context>
<context>
    <name>PeriodExports</name>
    <message>
        <source>期間レポート</source>
        <translation>Period report</translation>
    </message>
    <message>
        <source>矢ごと</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>日ごと</source>
        <translation>Days</translation>
    </message>
</context>
<context>
    <name>PeriodFiguresView</name>
    <message>
        <source>日ごと</source>
        <translation>By day</translation>
    </message>
    <message>
        <source>週ごと</source>
        <translation>By week</translation>
    </message>
    <message>
        <source>月ごと</source>
        <translation>By month</translation>
    </message>
    <message>
        <source>推移</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>矢所</source>
        <translation>Arrow marks</translation>
    </message>
    <message>
        <source>中心の推移</source>
        <translation>Centre trend</translation>
    </message>
    <message>
        <source>推移の点のまとめ方</source>
        <translation>How the points of the trend are grouped</translation>
    </message>
    <message>
        <source>自動（%1）</source>
        <translation>Auto (%1)</translation>
    </message>
</context>
<context>
    <name>PeriodReport</name>
    <message>
        <source>&lt;section&gt;
&lt;h2&gt;コメント&lt;/h2&gt;
</source>
        <translation>&lt;section&gt;
&lt;h2&gt;Comments&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;コメントはありません。&lt;/p&gt;
</source>
        <translation>&lt;p&gt;There are no comments.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt;
&lt;html lang=&quot;ja&quot;&gt;
&lt;head&gt;
&lt;meta charset=&quot;utf-8&quot;&gt;
&lt;meta name=&quot;viewport&quot; content=&quot;width=device-width, initial-scale=1&quot;&gt;
&lt;title&gt;カゼノキ&#x3000;期間レポート&#x3000;%1&lt;/title&gt;
&lt;style&gt;%2&lt;/style&gt;
&lt;/head&gt;
&lt;body&gt;
&lt;header&gt;
&lt;h1&gt;カゼノキ&#x3000;期間レポート&lt;/h1&gt;
&lt;p&gt;期間：%1&#x3000;作成：%3&lt;/p&gt;
&lt;/header&gt;
</source>
        <translation>&lt;!DOCTYPE html&gt;
&lt;html lang=&quot;en&quot;&gt;
&lt;head&gt;
&lt;meta charset=&quot;utf-8&quot;&gt;
&lt;meta name=&quot;viewport&quot; content=&quot;width=device-width, initial-scale=1&quot;&gt;
&lt;title&gt;Kazenoki period report %1&lt;/title&gt;
&lt;style&gt;%2&lt;/style&gt;
&lt;/head&gt;
&lt;body&gt;
&lt;header&gt;
&lt;h1&gt;Kazenoki period report&lt;/h1&gt;
&lt;p&gt;Period: %1, made %3&lt;/p&gt;
&lt;/header&gt;
</translation>
    </message>
    <message>
        <source>&lt;section&gt;
&lt;h2&gt;成績&lt;/h2&gt;
&lt;div class=&quot;figures&quot;&gt;
%1&lt;/div&gt;
&lt;/section&gt;
</source>
        <translation>&lt;section&gt;
&lt;h2&gt;Figures&lt;/h2&gt;
&lt;div class=&quot;figures&quot;&gt;
%1&lt;/div&gt;
&lt;/section&gt;
</translation>
    </message>
    <message>
        <source>推移</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>矢所</source>
        <translation>Arrow marks (yadokoro)</translation>
    </message>
    <message>
        <source>中心の推移</source>
        <translation>Centre trend</translation>
    </message>
    <message>
        <source>&lt;section class=&quot;days&quot;&gt;
&lt;h2&gt;日ごと&lt;/h2&gt;
</source>
        <translation>&lt;section class=&quot;days&quot;&gt;
&lt;h2&gt;Days&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>PeriodReportTables</name>
    <message>
        <source>的中</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>立</source>
        <translation>Rounds (tachi)</translation>
    </message>
    <message>
        <source>矢所（中心のずれ：的の中心から矢所の中心まで、ばらつき：半数が入る半径）</source>
        <translation>Arrow marks (centre offset: from the centre of the target to the centre of the marks; spread: the radius that holds half of them)</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>総本数</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>的中数</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>的中率（％）</source>
        <translation>Hit rate (%)</translation>
    </message>
    <message>
        <source>皆中</source>
        <translation>Kaichu</translation>
    </message>
</context>
<context>
    <name>PositionsLegend</name>
    <message>
        <source>的中&#x3000;</source>
        <translation>hit  </translation>
    </message>
    <message>
        <source>外れ&#x3000;</source>
        <translation>miss  </translation>
    </message>
    <message>
        <source>未入力</source>
        <translation>not entered</translation>
    </message>
    <message>
        <source>&lt;br&gt;＋ 中心&#x3000;○ ばらつき（半数が入る円）</source>
        <translation>&lt;br&gt;+ centre  ○ spread (the circle that holds half)</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;●&lt;/span&gt; 月ごとの中心（古い月ほど薄く）&lt;br&gt;◎ 最新の月の中心&lt;br&gt;○ 最新の月のばらつき（半数が入る円）</source>
        <translation>&lt;span style=&quot;color:%1&quot;&gt;●&lt;/span&gt; centre of each month (older months fainter)&lt;br&gt;◎ centre of the latest month&lt;br&gt;○ spread of the latest month (the circle that holds half)</translation>
    </message>
</context>
<context>
    <name>QtDesktopServices</name>
    <message>
        <source>カゼノキ</source>
        <translation>Kazenoki</translation>
    </message>
</context>
<context>
    <name>RecordBackup</name>
    <message>
        <source>データフォルダ %1 を読めません：%2</source>
        <translation>Cannot read the data folder %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordRestore</name>
    <message>
        <source>（ファイルではない項目）</source>
        <translation> (not a file)</translation>
    </message>
    <message>
        <source>バックアップ %1 には記録のファイルでない項目があるため、復元できません：
%2</source>
        <translation>The backup %1 holds items that are not files of a record, so it cannot be restored:
%2</translation>
    </message>
</context>
<context>
    <name>RestorePlanText</name>
    <message>
        <source>印刷表示＆保存設定</source>
        <translation>Print and save settings</translation>
    </message>
    <message>
        <source>追加 %1日・変更 %2日・そのまま %3日</source>
        <translation>add %1 days, change %2 days, leave %3 days</translation>
    </message>
    <message>
        <source>追加&#x3000;</source>
        <translation>add     </translation>
    </message>
    <message>
        <source>変更&#x3000;</source>
        <translation>change  </translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>上書き確認</source>
        <translation>Confirm replace</translation>
    </message>
    <message>
        <source>ファイル %1 は既に存在します。
置き換えますか？</source>
        <translation>The file %1 already exists.
Replace it?</translation>
    </message>
    <message>
        <source>HTMLファイル(*.htm,*.html) (*.htm *.html)</source>
        <translation>HTML files (*.htm *.html)</translation>
    </message>
    <message>
        <source>CSVファイル(*.csv) (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>SkippedFiles</name>
    <message>
        <source>次の日のファイルは読めなかったため、含めていません：
</source>
        <translation>The files of these days could not be read and are left out:
</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>ディスクの空き容量が足りません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用のディスクです</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります</source>
        <translation>a folder of the same name is there</translation>
    </message>
    <message>
        <source>同じ名前のファイルがあります</source>
        <translation>a file of the same name is there</translation>
    </message>
    <message>
        <source>ファイルやフォルダが見つかりません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>フォルダの名前のところにファイルがあります</source>
        <translation>a file stands where a folder is named</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>シンボリックリンクの連なりが長すぎます</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>書き込み先のパイプが閉じられました</source>
        <translation>the pipe written to was closed</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>同じ名前のパイプやデバイスがあります</source>
        <translation>a pipe or device of the same name is there</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tachi</name>
    <message>
        <source>%1 の %2 には立を書き込む余地がありません</source>
        <translation>%1 has no room for another round on %2</translation>
    </message>
</context>
<context>
    <name>TachiEntry</name>
    <message>
        <source>書き込む</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>取り消す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>立の入力 %1</source>
        <translation>Round entry %1</translation>
    </message>
    <message>
        <source>M月d日</source>
        <translation>MMM d</translation>
    </message>
    <message>
        <source>%1本目</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%1 が二つの位置にいます。</source>
        <translation>%1 stands in two places.</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>M月</source>
        <translation>MMM</translation>
    </message>
    <message>
        <source>本数（右）</source>
        <translation>Arrows (right)</translation>
    </message>
    <message>
        <source>的中率（左）</source>
        <translation>Hit rate (left)</translation>
    </message>
    <message>
        <source>移動平均（%1日）</source>
        <translation>Moving average (%1 days)</translation>
    </message>
    <message>
        <source>移動平均（%1週）</source>
        <translation>Moving average (%1 weeks)</translation>
    </message>
    <message>
        <source>移動平均（%1か月）</source>
        <translation>Moving average (%1 months)</translation>
    </message>
</context>
</TS>
