<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>LotControl</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>El controlador está apagado, ¡enciéndalo, por favor!</translation>
    </message>
    <message>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>Los totales se pondrán a cero, ¿desea continuar?</translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-DESTRÍO ACTIVO </translation>
    </message>
    <message>
        <source>richiesta totali della centralina scarti non risposta!</source>
        <translation>¡el controlador de destrío no ha respondido a la petición de totales!</translation>
    </message>
</context>
<context>
    <name>LotLedger</name>
    <message>
        <source>Fine partita in corso: attendere la bolla della partita</source>
        <translation>Fin de partida en curso: espere el albarán de la partida</translation>
    </message>
    <message>
        <source>Partita finita senza bolla: premere F9 per salvarla</source>
        <translation>Partida terminada sin albarán: pulse F9 para guardarlo</translation>
    </message>
    <message>
        <source>totali di partita</source>
        <translation>totales de partida</translation>
    </message>
    <message>
        <source>totali correnti</source>
        <translation>totales en curso</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>El controlador está apagado, ¡enciéndalo, por favor!</translation>
    </message>
    <message>
        <source>Fine partita: i totali della partita non sono stati letti.
La bolla non è stata salvata e i totali non sono stati azzerati.
Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.</source>
        <translation>Fin de partida: no se han leído los totales de la partida.
El albarán no se ha guardado y los totales no se han puesto a cero.
Pulse F9: vuelve a leer los mismos contadores (%1), guarda el albarán y luego los pone a cero.</translation>
    </message>
    <message>
        <source>Fine partita: la bolla non è stata salvata.
%1
I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli stessi contatori (%2), salva la bolla e poi li azzera.</source>
        <translation>Fin de partida: el albarán no se ha guardado.
%1
Los totales no se han puesto a cero. Eliminada la causa, pulse F9: vuelve a leer los mismos contadores (%2), guarda el albarán y luego los pone a cero.</translation>
    </message>
    <message>
        <source>Centralina scarti: fine partita non eseguita, premere F9 per riprovare</source>
        <translation>Controlador de destrío: fin de partida no ejecutado, pulse F9 para reintentar</translation>
    </message>
</context>
<context>
    <name>LotPanel</name>
    <message>
        <source>Partita</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Albarán n.º</translation>
    </message>
    <message>
        <source>Totale Partita kg</source>
        <translation>Total partida kg</translation>
    </message>
    <message>
        <source>Tazze</source>
        <translation>Cazoletas</translation>
    </message>
    <message>
        <source>tazza N.</source>
        <translation>cazoleta n.º</translation>
    </message>
    <message>
        <source>tazze sbagliate</source>
        <translation>cazoletas defectuosas</translation>
    </message>
    <message>
        <source>lista Barcode </source>
        <translation>Lista de códigos de barras </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Fine</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Lavorazione</source>
        <translation>&amp;Trabajo</translation>
    </message>
    <message>
        <source>Programma  (F2)</source>
        <translation>Programa  (F2)</translation>
    </message>
    <message>
        <source>&amp;Dati   (F3)</source>
        <translation>&amp;Datos   (F3)</translation>
    </message>
    <message>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>&amp;Modificar P/U  (F6)</translation>
    </message>
    <message>
        <source>&amp;Stampa   (F7)</source>
        <translation>&amp;Imprimir   (F7)</translation>
    </message>
    <message>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>&amp;Puesta a cero   (F8)</translation>
    </message>
    <message>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>&amp;Fin de partida (F9)</translation>
    </message>
    <message>
        <source>&amp;Totali</source>
        <translation>T&amp;otales</translation>
    </message>
    <message>
        <source>&amp;Programmi</source>
        <translation>&amp;Programas</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Co&amp;pia</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Albaranes</translation>
    </message>
    <message>
        <source>Nuova</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>esporta per Date</source>
        <translation>Exportar por fechas</translation>
    </message>
    <message>
        <source>esporta giornaliero</source>
        <translation>Exportación diaria</translation>
    </message>
    <message>
        <source>Azzeramento Bolle</source>
        <translation>Borrar albaranes</translation>
    </message>
    <message>
        <source>Opzioni Archivio</source>
        <translation>Opciones de archivo</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Productores</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Azzera Produttori</source>
        <translation>Borrar productores</translation>
    </message>
    <message>
        <source>&amp;Servizio</source>
        <translation>Ser&amp;vicio</translation>
    </message>
    <message>
        <source>&amp;Installazione</source>
        <translation>&amp;Instalación</translation>
    </message>
    <message>
        <source>&amp;Calibratrice</source>
        <translation>&amp;Calibradora</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>&amp;Programa</translation>
    </message>
    <message>
        <source>&amp;Salva su Penna USB</source>
        <translation>&amp;Guardar en memoria USB</translation>
    </message>
    <message>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>&amp;Restaurar desde memoria USB</translation>
    </message>
    <message>
        <source>&amp;Assistenza</source>
        <translation>&amp;Asistencia técnica</translation>
    </message>
    <message>
        <source>&amp;Calibrazione</source>
        <translation>&amp;Calibración</translation>
    </message>
    <message>
        <source>Controllo CE&amp;LLE</source>
        <translation>Control de cé&amp;lulas de carga</translation>
    </message>
    <message>
        <source>&amp;Memorizzato</source>
        <translation>Neto &amp;memorizado</translation>
    </message>
    <message>
        <source>&amp;Encoder</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Control de ca&amp;zoletas</translation>
    </message>
    <message>
        <source>&amp;Oscilloscopio</source>
        <translation>&amp;Osciloscopio</translation>
    </message>
    <message>
        <source>Ta&amp;bella Tara</source>
        <translation>&amp;Tabla de taras</translation>
    </message>
    <message>
        <source>&amp;Reset Centralina</source>
        <translation>&amp;Reiniciar controlador</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Co&amp;ntrol remoto</translation>
    </message>
    <message>
        <source>&amp;Settaggi</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Connesione</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Disconnetti</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Mapa de errores Pellix</translation>
    </message>
    <message>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Actualizar tiempos de destrío</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portoghese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Greco</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Cinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Russo</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Indiano</source>
        <translation>Indio</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>&amp;Esporta…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>&amp;Importa…</source>
        <translation>Impor&amp;tar…</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Parametro non previsto: %1</source>
        <translation>Parámetro no previsto: %1</translation>
    </message>
</context>
<context>
    <name>QualitySummary</name>
    <message>
        <source>Totali Qualita</source>
        <translation>Totales por calidad</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Calidad %1</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RunLock</name>
    <message>
        <source>Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.</source>
        <translation>Orv está abierto en este archivo: cierre Orv y repita el comando.</translation>
    </message>
    <message>
        <source>Il file di blocco %1 non si apre: %2</source>
        <translation>El archivo de bloqueo %1 no se abre: %2</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Mapa de errores Pellix</translation>
    </message>
    <message>
        <source>Errori Centralina Scarti</source>
        <translation>Errores del controlador de destrío</translation>
    </message>
    <message>
        <source>Programma Peso = 0</source>
        <translation>Programa de peso = 0</translation>
    </message>
    <message>
        <source>Set-Up Singola/Doppia</source>
        <translation>Configuración simple/doble</translation>
    </message>
    <message>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Configuración: los dos relés de carga = 0</translation>
    </message>
    <message>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Configuración: los dos relés de descarga = 0</translation>
    </message>
    <message>
        <source>Set-Up k-Peso = 0</source>
        <translation>Configuración k-peso = 0</translation>
    </message>
    <message>
        <source>rele Scarico Destro non assegnato</source>
        <translation>Relé de descarga derecho no asignado</translation>
    </message>
    <message>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>Relé de descarga izquierdo no asignado</translation>
    </message>
    <message>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Doble: falta 1 relé o 1 sensor de carga</translation>
    </message>
    <message>
        <source>Ciclo On Tara valore errato</source>
        <translation>Ciclo activo: valor de tara erróneo</translation>
    </message>
    <message>
        <source>seriale Ricezione buffer pieno</source>
        <translation>Serie: búfer de recepción lleno</translation>
    </message>
    <message>
        <source>seriale Trasmissione Time-Out</source>
        <translation>Serie: tiempo de transmisión agotado</translation>
    </message>
    <message>
        <source>comandi J/K errati</source>
        <translation>Comandos J/K erróneos</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>¡Atención! Los cambios realizados en la ventana siguiente pueden alterar el funcionamiento de la máquina. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Installazione non stampata: %1</source>
        <translation>Instalación no impresa: %1</translation>
    </message>
    <message>
        <source>Blocco Alimentazione</source>
        <translation>Alimentación bloqueada</translation>
    </message>
    <message>
        <source>Allarme qualita</source>
        <translation>Alarma de calidad</translation>
    </message>
    <message>
        <source>Preview stampa</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Calidad %1</translation>
    </message>
    <message>
        <source>Orv Campionatrice</source>
        <translation>Orv Muestreadora</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>El controlador está apagado, ¡enciéndalo, por favor!</translation>
    </message>
    <message>
        <source>? - errore scarti </source>
        <translation>? - error destrío </translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-DESTRÍO ACTIVO </translation>
    </message>
    <message>
        <source>0 - Accesa    </source>
        <translation>0 - Encendido    </translation>
    </message>
    <message>
        <source>1 - Stand By</source>
        <translation>1 - En espera</translation>
    </message>
    <message>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Espera encoder</translation>
    </message>
    <message>
        <source>3 - Tara iniziale</source>
        <translation>3 - Tara inicial</translation>
    </message>
    <message>
        <source>4 - Lavorazione</source>
        <translation>4 - Trabajando</translation>
    </message>
    <message>
        <source>5 - Fine partita</source>
        <translation>5 - Fin de partida</translation>
    </message>
    <message>
        <source>0 - SCARTI ON </source>
        <translation>0 - DESTRÍO ACTIVO </translation>
    </message>
    <message>
        <source>1 - attesa scar.</source>
        <translation>1 - espera desc.</translation>
    </message>
    <message>
        <source>2 - SCARICO</source>
        <translation>2 - DESCARGA</translation>
    </message>
    <message>
        <source>3 - ass. tara</source>
        <translation>3 - adq. tara</translation>
    </message>
    <message>
        <source>4 - tara in corso</source>
        <translation>4 - tarando</translation>
    </message>
    <message>
        <source>5 - att. carico</source>
        <translation>5 - espera carga</translation>
    </message>
    <message>
        <source>6 - Carico Sing.</source>
        <translation>6 - Carga simple</translation>
    </message>
    <message>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Adq. y acum.</translation>
    </message>
    <message>
        <source>8 - Doppia Carico</source>
        <translation>8 - Carga doble</translation>
    </message>
    <message>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Adq. acum. pos.</translation>
    </message>
    <message>
        <source>errore ciclo on scarti</source>
        <translation>error de ciclo activo del destrío</translation>
    </message>
    <message>
        <source> Stampa Programma </source>
        <translation> Imprimir programa </translation>
    </message>
    <message>
        <source>Programma %1 non stampato: %2</source>
        <translation>Programa %1 no impreso: %2</translation>
    </message>
    <message>
        <source>Com non disponibile nel computer, il programma terminera!</source>
        <translation>Puerto COM no disponible en el ordenador, ¡el programa terminará!</translation>
    </message>
    <message>
        <source>Com Scarti non disponibile nel computer, il programma terminera!</source>
        <translation>Puerto COM del destrío no disponible en el ordenador, ¡el programa terminará!</translation>
    </message>
    <message>
        <source>0-SCARTI off </source>
        <translation>0-DESTRÍO inactivo </translation>
    </message>
    <message>
        <source>Bolla temporanea non presente!</source>
        <translation>¡No hay albarán temporal!</translation>
    </message>
    <message>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>¿Desea exportar los datos al AS400?</translation>
    </message>
    <message>
        <source>0 - Centralina off </source>
        <translation>0 - Controlador apagado</translation>
    </message>
    <message>
        <source>Impostazioni incomplete: centralina non configurata</source>
        <translation>Ajustes incompletos: controlador no configurado</translation>
    </message>
    <message>
        <source>set Encoder orario</source>
        <translation>encoder en sentido horario</translation>
    </message>
    <message>
        <source>set Encoder antiorario</source>
        <translation>encoder en sentido antihorario</translation>
    </message>
    <message>
        <source>tz/s</source>
        <translation>caz/s</translation>
    </message>
    <message>
        <source>Trasf.  Programma Kl2 = %1 %</source>
        <translation>Transf.  Programa Kl2 = %1 %</translation>
    </message>
    <message>
        <source>Vista ufficio non avviata: %1</source>
        <translation>Vista de oficina no iniciada: %1</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
</context>
<context>
    <name>TotalsPage</name>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Porcentaje</translation>
    </message>
</context>
</TS>
