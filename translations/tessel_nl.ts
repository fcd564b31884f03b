<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Opening port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connected on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Comm %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write a file without a name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for transfers could not be created. Select a folder for transfers in the folder tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.<byte value="xd"/>
Check that you may write to &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: a name cannot contain &quot;/&quot;. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: it contains a character that names of files may not hold here. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be used: it contains a control character. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder or file named &quot;%1&quot; already exists in &quot;%2&quot;. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists. It may have been moved or deleted outside Tessel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the folder &quot;%1&quot; and everything in it to the trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the file &quot;%1&quot; to the trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the top of the file system and is not deleted from Tessel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is your home folder and is not deleted from Tessel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path, so Tessel does not know which item to delete. Select it in the folder tree or the list and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2.<byte value="xd"/>
Nothing was deleted. If this system has no trash for that folder, delete the item in your file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;. Open the folder in your file manager by hand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tessel Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No help page holds all of these words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the directory for Q8s, Q7s, Q7+ Paketts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &quot;%1&quot; is not among the help files in &quot;%2&quot;. Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;The help files were not found&lt;/h2&gt;&lt;p&gt;Tessel looks for them in the folder &quot;help&quot; beside the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No help text is available for this item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>On the Vela-Q8s,Q7s,Q7+/Q7:<byte value="xd"/>
<byte value="xd"/>
1.  Select the Pakett to send.<byte value="xd"/>
2.  Press SEND function key.<byte value="xd"/>
3.  Choose: VelaQ7/Q8 (Wire).<byte value="xd"/>
4.  Press OK function key.<byte value="xd"/>
5.  Click OK below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the Calculator:<byte value="xd"/>
<byte value="xd"/>
1.  Unplug USB cable<byte value="xd"/>
2.  Hold + and - (3 secs.) while pressing RESET<byte value="xd"/>
3.  Press 1 to load OS/ROM.<byte value="xd"/>
4.  Press 1 for USB.<byte value="xd"/>
5.  Plug USB cable<byte value="xd"/>
6.  Press OK below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kermit</name>
    <message>
        <source>Receiving %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not saved: the calculator stopped answering. Send it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not sent whole: the calculator stopped answering. Ask for it again on the calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was refused and not saved: it is larger than %2, far more than a calculator holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The file was not saved. Choose a folder you can write to and send it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator ended the transfer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>install the udev rule %1 from Tessel&apos;s source folder (%2) or install Tessel&apos;s package, which brings it; then unplug the calculator and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the udev rule %1 is installed: unplug the calculator and plug it in again. The rule gives the calculator to the person at the computer, not to a login over the network; a calculator whose product name is not &quot;Rirar7+&quot; needs a rule of its own with its USB id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to use the calculator&apos;s USB device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator&apos;s USB device is in use by another program: close it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB device found is not a calculator (it has no bulk pipes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB device path %1 is too long: use a shorter TESSEL_USB_ROOT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to use the USB device %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group owning it (often &quot;dialout&quot;) and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist: check the cable and the port&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error.<byte value="xd"/>
Please check your connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 bytes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 Kbytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbytes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes<byte value="xd"/>
%2 bytes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Kbytes<byte value="xd"/>
%2 Kbytes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected failure in a transfer thread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Received %1, %2, into %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent %1, %2, from %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old copy of %1 was moved to the trash: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced (it could not go to the trash: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not received into %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not sent from %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vela Q8s,Q7s,Q7+Calculator Connectivity Kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator appears to be disconnected. <byte value="xd"/>
<byte value="xd"/>
Please ensure that:<byte value="xd"/>
<byte value="xd"/>
   1. The calculator is turned on,<byte value="xd"/>
<byte value="xd"/>
   2. The connection is good<byte value="xd"/>
        (unplug and replug the calculator),<byte value="xd"/>
<byte value="xd"/>
   3. The batteries are good<byte value="xd"/>
        (check if the warning indicator is set).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect using:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View screen capture window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire) to the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect and Exit program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show log window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the folder or file to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View the Screen Capture Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Calculator ROM...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communications Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trouble Shooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, the folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessel — Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 Build %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The kit tries again every 5 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transfer is still running. Cancel it and close Tessel?<byte value="xd"/>
Choose No to let the transfer finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in this folder. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file: only files can be dropped here, a folder is not copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be copied into the folder: %1 (%2).<byte value="xd"/>
Check that the folder may be written and has room, then drop the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing: the transfer is being cancelled; the window closes when it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting UsbId in %1 is not used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. Check that the folder exists and may be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Copying %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q8s,Q7s,Q7+,Q7 is not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receive was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator ended the send without any data, so there is no Pakett to save. Choose the Pakett on the calculator and send it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator sent more than %1, more than any calculator holds, so the receive was stopped and nothing was kept. Check that the calculator is what sends on this connection, and send the Pakett again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send file to Q8s, Q7/Q7+ (By Wire)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not sent: the calculator did not start to take it after it was chosen. Ask for the file again on the calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask for the file again on the calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator cancelled the transfer of %1; it did not arrive whole. If that was not meant, ask for the file again on the calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer of %1 was stopped on the PC before it finished. Ask for the file again on the calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the connection failed. Check the cable and ask for the file again on the calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read (%2). Choose a file you can read when the calculator asks again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - WinErr=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read from file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image file %1 is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link refused the ROM image at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link took no data for 10 seconds at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connectivity kit is unable to open communications to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be compressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the screen as %1: name a .png or .bmp file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Send by wire)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive file from Q8s,Q7/Q7+ (By Wire)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calculator on USB: plug it in, wait until the window is ready, then receive again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pakett was not received. Start the send on the calculator and choose Receive Pakett again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pakett was not received: %1 Start the send on the calculator and choose Receive Pakett again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pakett could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name in the next dialog, or Cancel there to drop the Pakett.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakett saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received Pakett was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download ROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROM Files (*.bin *.BIN);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download of ROM file <byte value="xd"/>
%1<byte value="xd"/>
failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to copy the picture to the clipboard, then reuse it in documents or editors.<byte value="xd"/>
<byte value="xd"/>
This window opens automatically when the calculator sends a screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator Screen Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Screen Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can send files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen received from the calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen receive has stopped: close and reopen this window to wait for another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture is open: the calculator can send its screen, but no files until it is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen received at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator is not connected: plug it in to receive its screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator was unplugged: close and reopen this window for more screens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Close and reopen this window to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
