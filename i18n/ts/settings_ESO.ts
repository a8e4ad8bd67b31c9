<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>BackupFileDialogs</name>
    <message>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Seleccione un archivo en la carpeta donde guardar los datos</translation>
    </message>
    <message>
        <source>apriil file di configurazione</source>
        <translation>Abrir el archivo de configuración</translation>
    </message>
    <message>
        <source>Configurazione (*.ini)</source>
        <translation>Configuración (*.ini)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FileSettingsStore</name>
    <message>
        <source> (file non sovrascritto)</source>
        <translation> (archivo no sobrescrito)</translation>
    </message>
    <message>
        <source>Impostazioni non salvate: %1</source>
        <translation>Configuración no guardada: %1</translation>
    </message>
</context>
<context>
    <name>Kq5Record</name>
    <message>
        <source>Impossibile aprire &quot;%1&quot;: %2</source>
        <translation>No se puede abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>PrinterFont</name>
    <message>
        <source>Impostazione &quot;prn_font_size&quot;: &quot;%1&quot; non è un numero intero valido</source>
        <translation>Parámetro &quot;prn_font_size&quot;: &quot;%1&quot; no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>SaveSettings</name>
    <message>
        <source>Impostazioni non salvate: la lettura era incompleta e le impostazioni memorizzate verrebbero perse. Correggere prima:
%1</source>
        <translation>Configuración no guardada: la lectura fue incompleta y se perderían los parámetros almacenados. Corrija primero:
%1</translation>
    </message>
    <message>
        <source>Password di servizio accettata, ma resta in chiaro nelle impostazioni: non si è potuta sostituire con la sua impronta.
%1</source>
        <translation>Contraseña de servicio aceptada, pero sigue en claro en los ajustes: no se ha podido sustituir por su huella.
%1</translation>
    </message>
</context>
<context>
    <name>SerialPortChoice</name>
    <message>
        <source>non abilitata</source>
        <translation>deshabilitado</translation>
    </message>
</context>
<context>
    <name>ServicePassword</name>
    <message>
        <source>La password di servizio memorizzata è danneggiata: nessuna password apre l&apos;installazione. Scriverla di nuovo in chiaro come &quot;%1&quot; nelle impostazioni.</source>
        <translation>La contraseña de servicio guardada está dañada: ninguna contraseña abre la instalación. Escríbala de nuevo en claro como &quot;%1&quot; en los ajustes.</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Dischetto sul floppy non presente o non leggibile!</source>
        <translation>¡Soporte no presente o ilegible!</translation>
    </message>
    <message>
        <source>La cartella &quot;%1&quot; non esiste: %2</source>
        <translation>La carpeta &quot;%1&quot; no existe: %2</translation>
    </message>
    <message>
        <source>nessun file scritto.</source>
        <translation>no se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito, nessun file scritto: l&apos;impostazione &quot;%1&quot; contiene un a capo (o &quot;)=&quot; nel nome) e non si potrebbe ripristinare.</source>
        <translation>Copia no realizada, ningún archivo escrito: el parámetro &quot;%1&quot; contiene un salto de línea (o &quot;)=&quot; en el nombre) y no se podría restaurar.</translation>
    </message>
    <message>
        <source>Salvataggio effettuato!</source>
        <translation>¡Copia realizada!</translation>
    </message>
    <message>
        <source>nessuna impostazione ripristinata.</source>
        <translation>no se ha restaurado ningún parámetro.</translation>
    </message>
    <message>
        <source>Ripristino effettuato!</source>
        <translation>¡Restauración realizada!</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito: %1</source>
        <translation>Copia no realizada: %1</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot;, riga %2: %3
%4</source>
        <translation>Restauración no realizada, ningún ajuste cambiado.
&quot;%1&quot;, línea %2: %3
%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero valido</source>
        <translation>&quot;%1&quot; no es un número entero válido</translation>
    </message>
    <message>
        <source>contiene un a capo e non si potrebbe salvare di nuovo</source>
        <translation>contiene un salto de línea y no se podría guardar de nuevo</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot; è più grande di %2 byte: non è un salvataggio delle impostazioni.</source>
        <translation>Restauración no realizada, ninguna configuración cambiada.
&quot;%1&quot; es mayor de %2 bytes: no es una copia de la configuración.</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <source>Qualità1</source>
        <translation>Calidad1</translation>
    </message>
    <message>
        <source>Qualità2</source>
        <translation>Calidad2</translation>
    </message>
    <message>
        <source>Qualità3</source>
        <translation>Calidad3</translation>
    </message>
    <message>
        <source>Qualità4</source>
        <translation>Calidad4</translation>
    </message>
    <message>
        <source>Qualità5</source>
        <translation>Calidad5</translation>
    </message>
    <message>
        <source>variabile</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>60% /3 Passi</source>
        <translation>60% /3 pasos</translation>
    </message>
    <message>
        <source>100% /3 Passi</source>
        <translation>100% /3 pasos</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Linea %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Us. %1</source>
        <translation>Salida %1</translation>
    </message>
    <message>
        <source>Macchina</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Seriale Centralina</source>
        <translation>Puerto serie controlador</translation>
    </message>
    <message>
        <source>Seriale S. Barcode</source>
        <translation>Puerto serie lector de códigos</translation>
    </message>
    <message>
        <source>Seriale S. Scarti</source>
        <translation>Puerto serie estación de destrío</translation>
    </message>
    <message>
        <source>Numero linee</source>
        <translation>Número de líneas</translation>
    </message>
    <message>
        <source>Numero Uscite</source>
        <translation>Número de salidas</translation>
    </message>
    <message>
        <source>Numero Tazze/L.</source>
        <translation>Cazoletas por línea</translation>
    </message>
    <message>
        <source>Tipo attiv. Magn.</source>
        <translation>Activación imanes</translation>
    </message>
    <message>
        <source>Fase Zero Encoder</source>
        <translation>Fase cero encoder</translation>
    </message>
    <message>
        <source>verso rotazione encoder</source>
        <translation>Sentido de giro encoder</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Lettura I/F</source>
        <translation>Lectura inicio/fin</translation>
    </message>
    <message>
        <source>K-peso</source>
        <translation>K-peso</translation>
    </message>
    <message>
        <source>Qualita linee</source>
        <translation>Calidad líneas</translation>
    </message>
    <message>
        <source>Tara e fine campione</source>
        <translation>Tara y fin de muestra</translation>
    </message>
    <message>
        <source>Tipo Tara</source>
        <translation>Tipo de tara</translation>
    </message>
    <message>
        <source>Rit. Tara</source>
        <translation>Retardo tara</translation>
    </message>
    <message>
        <source>Dist. FC</source>
        <translation>Dist. fin muestra</translation>
    </message>
    <message>
        <source>Durata FC</source>
        <translation>Duración fin muestra</translation>
    </message>
    <message>
        <source>ritardo FC</source>
        <translation>Retardo fin muestra</translation>
    </message>
    <message>
        <source>Distanza Uscite</source>
        <translation>Distancia salidas</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un valore intero valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; no es un valor entero válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; fuori dai limiti (da %3 a %4)</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; fuera de límites (de %3 a %4)</translation>
    </message>
    <message>
        <source>Durata Att.</source>
        <translation>Duración activación</translation>
    </message>
    <message>
        <source>Distanza Uscite Us. %1</source>
        <translation>Distancia salida %1</translation>
    </message>
    <message>
        <source>Apertura Magneti</source>
        <translation>Apertura imanes</translation>
    </message>
    <message>
        <source>Lettura I Linea %1</source>
        <translation>Lectura inicio línea %1</translation>
    </message>
    <message>
        <source>Lettura F Linea %1</source>
        <translation>Lectura fin línea %1</translation>
    </message>
    <message>
        <source>K-peso Linea %1</source>
        <translation>K-peso línea %1</translation>
    </message>
    <message>
        <source>Impostazioni non salvate, valori non ammessi:</source>
        <translation>Configuración no guardada, valores no admitidos:</translation>
    </message>
    <message>
        <source>Accesso web</source>
        <translation>Acceso web</translation>
    </message>
    <message>
        <source>Genera chiave</source>
        <translation>Generar clave</translation>
    </message>
    <message>
        <source>Porta web</source>
        <translation>Puerto web</translation>
    </message>
    <message>
        <source>Indirizzo web</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>Nuova chiave di accesso web:

%1

La chiave è mostrata solo ora: copiarla e conservarla. Vale dopo &quot;Salva&quot;.</source>
        <translation>Nueva clave de acceso web:

%1

La clave se muestra solo ahora: cópiela y guárdela. Vale después de &quot;Guardar&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un indirizzo IP valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; no es una dirección IP válida</translation>
    </message>
    <message>
        <source>Certificato HTTPS (file PEM)</source>
        <translation>Certificado HTTPS (archivo PEM)</translation>
    </message>
    <message>
        <source>Chiave HTTPS (file PEM)</source>
        <translation>Clave HTTPS (archivo PEM)</translation>
    </message>
    <message>
        <source>HTTPS vuole sia il certificato sia la chiave, o nessuno dei due</source>
        <translation>HTTPS requiere tanto el certificado como la clave, o ninguno de los dos</translation>
    </message>
</context>
<context>
    <name>TareMode</name>
    <message>
        <source>TARA/LINEA</source>
        <translation>TARA/LÍNEA</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>TARA/CAZOLETA</translation>
    </message>
    <message>
        <source>TARA INC.(%1gr)</source>
        <translation>TARA INC.(%1g)</translation>
    </message>
</context>
<context>
    <name>Tpasswd</name>
    <message>
        <source>Password Accesso Servizio</source>
        <translation>Contraseña de acceso al servicio</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Entra</source>
        <translation>Entrar</translation>
    </message>
</context>
</TS>
