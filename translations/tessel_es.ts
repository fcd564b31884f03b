<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Opening port: %1</source>
        <translation>Abriendo el puerto: %1</translation>
    </message>
    <message>
        <source>Device connected on %1</source>
        <translation>Dispositivo conectado en %1</translation>
    </message>
    <message>
        <source>Opening Comm %1</source>
        <translation>Abriendo la conexión %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name</source>
        <translation>No se puede escribir un archivo sin nombre</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for transfers could not be created. Select a folder for transfers in the folder tree.</source>
        <translation>No se pudo crear la carpeta de transferencia &quot;%1&quot;. Selecciona una carpeta de transferencia en el árbol de carpetas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.<byte value="xd"/>
Check that you may write to &quot;%3&quot;.</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;: %2.<byte value="xd"/>
Comprueba que tienes permiso para escribir en &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: a name cannot contain &quot;/&quot;. Choose another name.</source>
        <translation>&quot;%1&quot; no se puede usar como nombre: un nombre no puede contener &quot;/&quot;. Elige otro nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: it contains a character that names of files may not hold here. Choose another name.</source>
        <translation>&quot;%1&quot; no se puede usar como nombre: contiene un carácter que aquí no se admite en los nombres de archivo. Elige otro nombre.</translation>
    </message>
    <message>
        <source>The name cannot be used: it contains a control character. Choose another name.</source>
        <translation>No se puede usar ese nombre: contiene un carácter de control. Elige otro nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name. Choose another name.</source>
        <translation>&quot;%1&quot; no se puede usar como nombre. Elige otro nombre.</translation>
    </message>
    <message>
        <source>A folder or file named &quot;%1&quot; already exists in &quot;%2&quot;. Choose another name.</source>
        <translation>Ya hay una carpeta o un archivo llamado &quot;%1&quot; en &quot;%2&quot;. Elige otro nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3.</source>
        <translation>No se pudo cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists. It may have been moved or deleted outside Tessel.</source>
        <translation>&quot;%1&quot; ya no existe. Puede que se haya movido o eliminado fuera de Tessel.</translation>
    </message>
    <message>
        <source>Move the folder &quot;%1&quot; and everything in it to the trash?</source>
        <translation>¿Mover a la papelera la carpeta &quot;%1&quot; y todo su contenido?</translation>
    </message>
    <message>
        <source>Move the file &quot;%1&quot; to the trash?</source>
        <translation>¿Mover a la papelera el archivo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the top of the file system and is not deleted from Tessel.</source>
        <translation>&quot;%1&quot; es la raíz del sistema de archivos: Tessel no la elimina.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is your home folder and is not deleted from Tessel.</source>
        <translation>&quot;%1&quot; es tu carpeta personal: Tessel no la elimina.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path, so Tessel does not know which item to delete. Select it in the folder tree or the list and try again.</source>
        <translation>&quot;%1&quot; no es una ruta completa, así que Tessel no sabe qué elemento eliminar. Selecciónalo en el árbol de carpetas o en la lista y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2.<byte value="xd"/>
Nothing was deleted. If this system has no trash for that folder, delete the item in your file manager.</source>
        <translation>No se pudo mover &quot;%1&quot; a la papelera: %2.<byte value="xd"/>
No se eliminó nada. Si este sistema no tiene papelera para esa carpeta, elimina el elemento con tu gestor de archivos.</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;. Open the folder in your file manager by hand.</source>
        <translation>No se pudo iniciar ningún gestor de archivos para mostrar &quot;%1&quot;. Abre la carpeta manualmente con tu gestor de archivos.</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tessel Help</source>
        <translation>Ayuda de Tessel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message>
        <source>No help page holds all of these words.</source>
        <translation>Ninguna página de ayuda contiene todas estas palabras.</translation>
    </message>
    <message>
        <source>Select the directory for Q8s, Q7s, Q7+ Paketts</source>
        <translation>Selecciona la carpeta para los Paketts de Q8s, Q7s, Q7+</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &quot;%1&quot; is not among the help files in &quot;%2&quot;. Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Falta esta página de ayuda&lt;/h2&gt;&lt;p&gt;La página &quot;%1&quot; no está entre los archivos de ayuda de &quot;%2&quot;. Vuelve a instalar Tessel o asigna a la variable de entorno TESSEL_HELP_DIR la carpeta que contiene los archivos de ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The help files were not found&lt;/h2&gt;&lt;p&gt;Tessel looks for them in the folder &quot;help&quot; beside the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;No se encontraron los archivos de ayuda&lt;/h2&gt;&lt;p&gt;Tessel los busca en la carpeta &quot;help&quot;, junto al programa (%1). Vuelve a instalar Tessel o asigna a la variable de entorno TESSEL_HELP_DIR la carpeta que contiene los archivos de ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No help text is available for this item.</source>
        <translation>No hay texto de ayuda para este elemento.</translation>
    </message>
    <message>
        <source>Lists the help pages that hold all the words typed; Enter opens the first.</source>
        <translation>Muestra las páginas de ayuda que contienen todas las palabras escritas; Intro abre la primera.</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Páginas encontradas</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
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
        <translation>En la Vela-Q8s,Q7s,Q7+/Q7:<byte value="xd"/>
<byte value="xd"/>
1.  Selecciona el Pakett que quieres enviar.<byte value="xd"/>
2.  Presiona la tecla de función SEND.<byte value="xd"/>
3.  Elige: VelaQ7/Q8 (Wire).<byte value="xd"/>
4.  Presiona la tecla de función OK.<byte value="xd"/>
5.  Haz clic en Aceptar, abajo.</translation>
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
        <translation>En la calculadora:<byte value="xd"/>
<byte value="xd"/>
1.  Desconecta el cable USB.<byte value="xd"/>
2.  Mantén presionadas + y - (3 s) mientras presionas RESET.<byte value="xd"/>
3.  Presiona 1 para cargar OS/ROM.<byte value="xd"/>
4.  Presiona 1 para USB.<byte value="xd"/>
5.  Conecta el cable USB.<byte value="xd"/>
6.  Haz clic en Aceptar, abajo.</translation>
    </message>
</context>
<context>
    <name>Kermit</name>
    <message>
        <source>Receiving %1</source>
        <translation>Recibiendo %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not saved: the calculator stopped answering. Send it again.</source>
        <translation>Tiempo de espera agotado<byte value="xd"/>
%1 no se guardó: la calculadora dejó de responder. Vuelve a enviar el archivo.</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not sent whole: the calculator stopped answering. Ask for it again on the calculator.</source>
        <translation>Tiempo de espera agotado<byte value="xd"/>
%1 no se envió completo: la calculadora dejó de responder. Vuelve a pedirlo desde la calculadora.</translation>
    </message>
    <message>
        <source>%1 was refused and not saved: it is larger than %2, far more than a calculator holds.</source>
        <translation>%1 se rechazó y no se guardó: ocupa más de %2, mucho más de lo que cabe en una calculadora.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The file was not saved. Choose a folder you can write to and send it again.</source>
        <translation>%1<byte value="xd"/>
El archivo no se guardó. Elige una carpeta en la que puedas escribir y vuelve a enviarlo.</translation>
    </message>
    <message>
        <source>cancelled on the PC</source>
        <translation>se canceló en el equipo</translation>
    </message>
    <message>
        <source>The calculator ended the transfer: %1</source>
        <translation>La calculadora terminó la transferencia: %1</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>install the udev rule %1 from Tessel&apos;s source folder (%2) or install Tessel&apos;s package, which brings it; then unplug the calculator and plug it in again.</source>
        <translation>instala la regla de udev %1 desde la carpeta del código fuente de Tessel (%2) o instala el paquete de Tessel, que la incluye; después, desconecta la calculadora y vuelve a conectarla.</translation>
    </message>
    <message>
        <source>the udev rule %1 is installed: unplug the calculator and plug it in again. The rule gives the calculator to the person at the computer, not to a login over the network; a calculator whose product name is not &quot;Rirar7+&quot; needs a rule of its own with its USB id.</source>
        <translation>la regla de udev %1 está instalada: desconecta la calculadora y vuelve a conectarla. La regla da acceso a la calculadora a la persona que está frente al equipo, no a una sesión iniciada por la red; una calculadora cuyo nombre de producto no sea &quot;Rirar7+&quot; necesita una regla propia con su ID USB.</translation>
    </message>
    <message>
        <source>No permission to use the calculator&apos;s USB device: %1</source>
        <translation>No tienes permiso para usar el dispositivo USB de la calculadora: %1</translation>
    </message>
    <message>
        <source>The calculator&apos;s USB device is in use by another program: close it and try again.</source>
        <translation>Otro programa está usando el dispositivo USB de la calculadora: ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The USB device found is not a calculator (it has no bulk pipes).</source>
        <translation>El dispositivo USB encontrado no es una calculadora (no tiene canales bulk).</translation>
    </message>
    <message>
        <source>The USB device path %1 is too long: use a shorter TESSEL_USB_ROOT.</source>
        <translation>La ruta del dispositivo USB %1 es demasiado larga: usa un TESSEL_USB_ROOT más corto.</translation>
    </message>
    <message>
        <source>No permission to use the USB device %1.</source>
        <translation>No tienes permiso para usar el dispositivo USB %1.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group owning it (often &quot;dialout&quot;) and log in again.</source>
        <translation>No tienes permiso para abrir %1: añade tu usuario al grupo propietario (a menudo &quot;dialout&quot;) y vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again.</source>
        <translation>Otro programa está usando %1: ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 does not exist: check the cable and the port&apos;s name.</source>
        <translation>%1 no existe: comprueba el cable y el nombre del puerto.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 no es un puerto serie.</translation>
    </message>
    <message>
        <source>Connection Error.<byte value="xd"/>
Please check your connections.</source>
        <translation>Error de conexión.<byte value="xd"/>
Comprueba las conexiones.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error(%1)</source>
        <translation>Error (%1)</translation>
    </message>
    <message>
        <source>%1/%2 bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 bytes/s</source>
        <translation>%1/%2 bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 bytes/s</translation>
    </message>
    <message>
        <source>%1/%2 Kbytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbytes/s</source>
        <translation>%1/%2 Kbytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbytes/s</translation>
    </message>
    <message>
        <source>%1 bytes<byte value="xd"/>
%2 bytes/s</source>
        <translation>%1 bytes<byte value="xd"/>
%2 bytes/s</translation>
    </message>
    <message>
        <source>%1 Kbytes<byte value="xd"/>
%2 Kbytes/s</source>
        <translation>%1 Kbytes<byte value="xd"/>
%2 Kbytes/s</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>Unexpected failure in a transfer thread</source>
        <translation>Fallo inesperado en un hilo de transferencia</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Received %1, %2, into %3</source>
        <translation>Recibido %1, %2, en %3</translation>
    </message>
    <message>
        <source>Sent %1, %2, from %3</source>
        <translation>Enviado %1, %2, desde %3</translation>
    </message>
    <message>
        <source>The old copy of %1 was moved to the trash: %2</source>
        <translation>La copia anterior de %1 se movió a la papelera: %2</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced.</source>
        <translation>La copia anterior de %1 se reemplazó.</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced (it could not go to the trash: %2)</source>
        <translation>La copia anterior de %1 se reemplazó (no se pudo mover a la papelera: %2)</translation>
    </message>
    <message>
        <source>%1 was not received into %2: %3</source>
        <translation>%1 no se recibió en %2: %3</translation>
    </message>
    <message>
        <source>%1 was not sent from %2: %3</source>
        <translation>%1 no se envió desde %2: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vela Q8s,Q7s,Q7+Calculator Connectivity Kit</source>
        <translation>Kit de conectividad para calculadoras Vela Q8s,Q7s,Q7+</translation>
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
        <translation>La calculadora parece estar desconectada. <byte value="xd"/>
<byte value="xd"/>
Comprueba que:<byte value="xd"/>
<byte value="xd"/>
   1. La calculadora esté encendida,<byte value="xd"/>
<byte value="xd"/>
   2. La conexión sea buena<byte value="xd"/>
        (desconéctala y vuelve a conectarla),<byte value="xd"/>
<byte value="xd"/>
   3. Las pilas estén bien<byte value="xd"/>
        (mira si se ve el indicador de aviso).</translation>
    </message>
    <message>
        <source>Connect using:</source>
        <translation>Conectar mediante:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Crear una carpeta nueva</translation>
    </message>
    <message>
        <source>View screen capture window.</source>
        <translation>Ver la ventana Captura de pantalla.</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire) to the PC</source>
        <translation>Recibir un Pakett (por cable) en el equipo</translation>
    </message>
    <message>
        <source>Disconnect and Exit program.</source>
        <translation>Desconectar y salir del programa.</translation>
    </message>
    <message>
        <source>Show log window</source>
        <translation>Mostrar la ventana del registro</translation>
    </message>
    <message>
        <source>Move the folder or file to the trash</source>
        <translation>Mover la carpeta o el archivo a la papelera</translation>
    </message>
    <message>
        <source>View the Screen Capture Window</source>
        <translation>Ver la ventana Captura de pantalla</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Ca&amp;mbiar nombre</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire)</source>
        <translation>Recibir Pakett (por cable)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Download Calculator ROM...</source>
        <translation>Cargar ROM en la calculadora...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Contenido e índice</translation>
    </message>
    <message>
        <source>Communications Topics</source>
        <translation>Temas de comunicación</translation>
    </message>
    <message>
        <source>Trouble Shooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Error, the folder &quot;%1&quot; does not exist.</source>
        <translation>Error: la carpeta &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tessel — Log</source>
        <translation>Tessel — Registro</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Version %1 Build %2</source>
        <translation>Versión %1, compilación %2</translation>
    </message>
    <message>
        <source>The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.</source>
        <translation>La calculadora envió su pantalla, pero esta ventana todavía no puede mostrarla: usa tessel-cli capture.</translation>
    </message>
    <message>
        <source>%1 The kit tries again every 5 seconds.</source>
        <translation>%1 Tessel lo vuelve a intentar cada 5 segundos.</translation>
    </message>
    <message>
        <source>A transfer is still running. Cancel it and close Tessel?<byte value="xd"/>
Choose No to let the transfer finish.</source>
        <translation>Todavía hay una transferencia en curso. ¿Quieres cancelarla y cerrar Tessel?<byte value="xd"/>
Elige No para dejar que termine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in this folder. Replace it?</source>
        <translation>&quot;%1&quot; ya existe en esta carpeta. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file: only files can be dropped here, a folder is not copied.</source>
        <translation>&quot;%1&quot; no es un archivo: aquí solo se pueden soltar archivos; las carpetas no se copian.</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Copiado en %1</translation>
    </message>
    <message>
        <source>The file could not be copied into the folder: %1 (%2).<byte value="xd"/>
Check that the folder may be written and has room, then drop the file again.</source>
        <translation>No se pudo copiar el archivo en la carpeta: %1 (%2).<byte value="xd"/>
Comprueba que puedes escribir en la carpeta y que hay espacio; después, vuelve a soltar el archivo.</translation>
    </message>
    <message>
        <source>Closing: the transfer is being cancelled; the window closes when it has ended.</source>
        <translation>Cerrando: se está cancelando la transferencia; la ventana se cerrará cuando termine.</translation>
    </message>
    <message>
        <source>The setting UsbId in %1 is not used: %2</source>
        <translation>No se usa el ajuste UsbId de %1: %2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. Check that the folder exists and may be written.</source>
        <translation>No se pudo guardar la configuración en %1. Comprueba que la carpeta existe y que puedes escribir en ella.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Tessel.</source>
        <translation>El nuevo idioma se usará la próxima vez que inicies Tessel.</translation>
    </message>
    <message>
        <source>Q7, Q7+, Q7s and Q8s
Connectivity Kit</source>
        <translation>Q7, Q7+, Q7s y Q8s
Kit de conexión</translation>
    </message>
    <message>
        <source>Choose how the calculator is connected (%1)</source>
        <translation>Elige cómo está conectada la calculadora (%1)</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Looking for the calculator</source>
        <translation>Buscando la calculadora</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entradas del registro</translation>
    </message>
    <message>
        <source>Notify When Files Arrive</source>
        <translation>Avisar cuando lleguen archivos</translation>
    </message>
    <message>
        <source>Show a desktop notification when the calculator sends a file while Tessel is in the background</source>
        <translation>Mostrar una notificación en el escritorio cuando la calculadora envía un archivo mientras Tessel está en segundo plano</translation>
    </message>
    <message>
        <source>%1 received from the calculator</source>
        <translation>%1 recibido de la calculadora</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>Q8s,Q7s,Q7+,Q7 is not ready</source>
        <translation>La Q8s,Q7s,Q7+,Q7 no está lista</translation>
    </message>
    <message>
        <source>The receive was cancelled.</source>
        <translation>Se canceló la recepción.</translation>
    </message>
    <message>
        <source>The calculator ended the send without any data, so there is no Pakett to save. Choose the Pakett on the calculator and send it again.</source>
        <translation>La calculadora terminó el envío sin mandar datos, así que no hay ningún Pakett que guardar. Elige el Pakett en la calculadora y vuelve a enviarlo.</translation>
    </message>
    <message>
        <source>The calculator sent more than %1, more than any calculator holds, so the receive was stopped and nothing was kept. Check that the calculator is what sends on this connection, and send the Pakett again.</source>
        <translation>La calculadora envió más de %1, más de lo que cabe en cualquier calculadora, así que se detuvo la recepción y no se guardó nada. Comprueba que lo que envía por esta conexión es la calculadora y vuelve a enviar el Pakett.</translation>
    </message>
    <message>
        <source>Send file to Q8s, Q7/Q7+ (By Wire)</source>
        <translation>Enviar archivo a Q8s, Q7/Q7+ (por cable)</translation>
    </message>
    <message>
        <source>%1 was not sent: the calculator did not start to take it after it was chosen. Ask for the file again on the calculator.</source>
        <translation>%1 no se envió: la calculadora no empezó a recibirlo después de elegirlo. Vuelve a pedir el archivo desde la calculadora.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 no llegó completo: la calculadora dejó de confirmar su recepción. Comprueba el cable y vuelve a pedir el archivo desde la calculadora.</translation>
    </message>
    <message>
        <source>The calculator cancelled the transfer of %1; it did not arrive whole. If that was not meant, ask for the file again on the calculator.</source>
        <translation>La calculadora canceló la transferencia de %1, que no llegó completo. Si no era lo que querías, vuelve a pedir el archivo desde la calculadora.</translation>
    </message>
    <message>
        <source>The transfer of %1 was stopped on the PC before it finished. Ask for the file again on the calculator.</source>
        <translation>La transferencia de %1 se detuvo en el equipo antes de terminar. Vuelve a pedir el archivo desde la calculadora.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the connection failed. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 no llegó completo: falló la conexión. Comprueba el cable y vuelve a pedir el archivo desde la calculadora.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). Choose a file you can read when the calculator asks again.</source>
        <translation>No se pudo leer %1 (%2). Cuando la calculadora vuelva a pedirlo, elige un archivo que puedas leer.</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Unable to open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source> - WinErr=%1</source>
        <translation> - WinErr=%1</translation>
    </message>
    <message>
        <source>Cannot read from file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>The image file %1 is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM image.</source>
        <translation>El archivo de imagen %1 ocupa 4 GiB o más; la calculadora no puede recibirlo. Elige una imagen ROM válida.</translation>
    </message>
    <message>
        <source>The link refused the ROM image at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>La conexión rechazó la imagen ROM en el byte %1 de %2. La calculadora tiene una imagen incompleta: vuelve a ponerla en modo de carga y repite la carga de la imagen.</translation>
    </message>
    <message>
        <source>The link took no data for 10 seconds at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>La conexión no aceptó datos durante 10 segundos en el byte %1 de %2. La calculadora tiene una imagen incompleta: vuelve a ponerla en modo de carga y repite la carga de la imagen.</translation>
    </message>
    <message>
        <source>The connectivity kit is unable to open communications to: %1</source>
        <translation>El kit de conectividad no puede abrir la comunicación con: %1</translation>
    </message>
    <message>
        <source>The picture could not be compressed.</source>
        <translation>No se pudo comprimir la imagen.</translation>
    </message>
    <message>
        <source>Cannot save the screen as %1: name a .png or .bmp file.</source>
        <translation>No se puede guardar la pantalla como %1: indica un archivo .png o .bmp.</translation>
    </message>
    <message>
        <source>Set the Calculator</source>
        <translation>Preparar la calculadora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>(Send by wire)</source>
        <translation>(envío por cable)</translation>
    </message>
    <message>
        <source>Receive file from Q8s,Q7/Q7+ (By Wire)</source>
        <translation>Recibir archivo de Q8s,Q7/Q7+ (por cable)</translation>
    </message>
    <message>
        <source>No calculator on USB: plug it in, wait until the window is ready, then receive again.</source>
        <translation>No hay ninguna calculadora conectada por USB: conéctala, espera a que la ventana esté lista y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The Pakett was not received. Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>No se recibió el Pakett. Inicia el envío en la calculadora y vuelve a elegir Recibir Pakett.</translation>
    </message>
    <message>
        <source>The Pakett was not received: %1 Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>No se recibió el Pakett: %1 Inicia el envío en la calculadora y vuelve a elegir Recibir Pakett.</translation>
    </message>
    <message>
        <source>The Pakett could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name in the next dialog, or Cancel there to drop the Pakett.</source>
        <translation>No se pudo guardar el Pakett:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Elige otra carpeta u otro nombre en el siguiente cuadro de diálogo, o haz clic allí en Cancelar para descartar el Pakett.</translation>
    </message>
    <message>
        <source>Pakett saved as %1</source>
        <translation>Pakett guardado como %1</translation>
    </message>
    <message>
        <source>The received Pakett was not saved.</source>
        <translation>El Pakett recibido no se guardó.</translation>
    </message>
    <message>
        <source>Download ROM</source>
        <translation>Cargar ROM</translation>
    </message>
    <message>
        <source>ROM Files (*.bin *.BIN);;All Files (*)</source>
        <translation>Archivos ROM (*.bin *.BIN);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>Download of ROM file <byte value="xd"/>
%1<byte value="xd"/>
failed.</source>
        <translation>No se pudo cargar el archivo ROM <byte value="xd"/>
%1<byte value="xd"/>
en la calculadora.</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to copy the picture to the clipboard, then reuse it in documents or editors.<byte value="xd"/>
<byte value="xd"/>
This window opens automatically when the calculator sends a screen.</source>
        <translation>En la calculadora, presiona ON y 1 a la vez para capturar la pantalla. Usa el botón Copiar para copiar la imagen al portapapeles y reutilizarla en documentos o editores.<byte value="xd"/>
<byte value="xd"/>
Esta ventana se abre automáticamente cuando la calculadora envía una pantalla.</translation>
    </message>
    <message>
        <source>Calculator Screen Image</source>
        <translation>Imagen de la pantalla de la calculadora</translation>
    </message>
    <message>
        <source>Border:   </source>
        <translation>Borde:   </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Screen Capture</source>
        <translation>Guardar captura de pantalla</translation>
    </message>
    <message>
        <source>Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can send files.</source>
        <translation>Esperando una pantalla (ON y 1 en la calculadora). Cierra esta ventana para que la calculadora pueda enviar archivos.</translation>
    </message>
    <message>
        <source>Screen received from the calculator</source>
        <translation>Pantalla recibida de la calculadora</translation>
    </message>
    <message>
        <source>The screen receive has stopped: close and reopen this window to wait for another.</source>
        <translation>Se detuvo la recepción de pantallas: cierra y vuelve a abrir esta ventana para esperar otra.</translation>
    </message>
    <message>
        <source>Screen Capture is open: the calculator can send its screen, but no files until it is closed.</source>
        <translation>La ventana Captura de pantalla está abierta: la calculadora puede enviar su pantalla, pero no archivos hasta que la cierres.</translation>
    </message>
    <message>
        <source>Screen received at %1.</source>
        <translation>Pantalla recibida a las %1.</translation>
    </message>
    <message>
        <source>The calculator is not connected: plug it in to receive its screen.</source>
        <translation>La calculadora no está conectada: conéctala para recibir su pantalla.</translation>
    </message>
    <message>
        <source>The calculator was unplugged: close and reopen this window for more screens.</source>
        <translation>Se desconectó la calculadora: cierra y vuelve a abrir esta ventana para recibir más pantallas.</translation>
    </message>
    <message>
        <source>%1 Close and reopen this window to try again.</source>
        <translation>%1 Cierra y vuelve a abrir esta ventana para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Imagen guardada como %1</translation>
    </message>
    <message>
        <source>The picture could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name and save again.</source>
        <translation>No se pudo guardar la imagen:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Elige otra carpeta u otro nombre y vuelve a guardarla.</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmar Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ya existe.<byte value="xd"/>
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>How large the picture is shown, copied, saved and dragged into other programs: 1× is one dot for each pixel of the calculator, Fit as large as fits on this screen.</source>
        <translation>El tamaño con que la imagen se muestra, se copia, se guarda y se arrastra a otros programas: 1× es un punto por cada píxel de la calculadora, Ajustar lo más grande que cabe en esta pantalla.</translation>
    </message>
    <message>
        <source>The picture cannot be dragged: no folder for its file could be made (%1). Save it or copy it instead.</source>
        <translation>No se puede arrastrar la imagen: no se pudo crear una carpeta para su archivo (%1). Guárdala o cópiala en su lugar.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;Bitmaps (*.bmp)</source>
        <translation>Imágenes PNG (*.png);;Mapas de bits (*.bmp)</translation>
    </message>
</context>
</TS>
