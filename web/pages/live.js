// The live page: what the operator's screen shows, pushed by the server over a WebSocket at
// once and after every reading. Every value shown is the element whose data-key is its key in
// /api/v1/status or /api/v1/totals; the body's data-taken-at is the last snapshot's takenAt.
"use strict";

(() => {
  const kQualities = 4;
  const kCalibres = 15;
  const kRejects = 5; // totq5, percq5: the fruit no quality took
  const charts = [];

  function valueCell(key) {
    const cell = document.createElement("td");
    cell.dataset.key = key;
    return cell;
  }

  function buildTotals() {
    const rows = document.getElementById("qualities");
    for (let q = 1; q <= kRejects; ++q) {
      const row = document.createElement("tr");
      const name = document.createElement("td");
      name.textContent = q === kRejects ? Orv.t("Scarti") : Orv.t("Qualità") + " " + q;
      row.append(name, valueCell("totq" + q), valueCell("percq" + q));
      rows.append(row);
    }
  }

  function buildCalibres() {
    const section = document.getElementById("calibres");
    for (let q = 1; q <= kQualities; ++q) {
      const panel = document.createElement("div");
      panel.className = "panel";
      const title = document.createElement("h3");
      title.textContent = Orv.t("Qualità") + " " + q;
      const box = document.createElement("div");
      box.className = "chart";
      const canvas = document.createElement("canvas");
      box.append(canvas);
      const table = document.createElement("table");
      table.className = "numbers";
      const head = document.createElement("tr");
      for (const text of ["Calibro", "Grammi", "Quota %"]) {
        const th = document.createElement("th");
        th.textContent = Orv.t(text);
        head.append(th);
      }
      table.createTHead().append(head);
      const body = table.createTBody();
      for (let c = 1; c <= kCalibres; ++c) {
        const row = document.createElement("tr");
        row.id = "row" + c + "q" + q;
        row.append(valueCell("nomecal" + c + "q" + q), valueCell("tot" + c + "q" + q),
                   valueCell("perc" + c + "q" + q));
        body.append(row);
      }
      panel.append(title, box, table);
      section.append(panel);
      charts.push(typeof Chart === "undefined" ? null : new Chart(canvas, {
        type: "bar",
        data: { labels: [], datasets: [{ label: title.textContent, data: [],
                                         backgroundColor: "#2e75b6" }] },
        options: {
          animation: false,
          maintainAspectRatio: false,
          locale: Orv.lang,
          plugins: { legend: { display: false } },
          scales: { y: { beginAtZero: true, ticks: { precision: 0 } } },
        },
      }));
    }
  }

  function decimal(value, digits) {
    return Number(value).toLocaleString(Orv.lang, {
      minimumFractionDigits: digits, maximumFractionDigits: digits, useGrouping: false });
  }

  // How each key is shown; a key not listed is shown as it comes.
  function shown(key, value) {
    if (typeof value === "boolean")
      return Orv.t(value ? "Sì" : "No");
    if (key === "cupsPerSecond")
      return decimal(value, 1);
    if (key.startsWith("perc"))
      return decimal(value, 2);
    return String(value);
  }

  function show(values) {
    for (const element of document.querySelectorAll("[data-key]")) {
      const key = element.dataset.key;
      if (Object.prototype.hasOwnProperty.call(values, key))
        element.textContent = shown(key, values[key]);
    }
  }

  function showCalibres(totals) {
    for (let q = 1; q <= kQualities; ++q) {
      const labels = [];
      const data = [];
      for (let c = 1; c <= kCalibres; ++c) {
        const name = totals["nomecal" + c + "q" + q] || "";
        const count = totals["tot" + c + "q" + q] || 0;
        // A calibre the program does not name is not graded into: shown only if it holds fruit.
        const used = name !== "" || count !== 0;
        document.getElementById("row" + c + "q" + q).hidden = !used;
        if (used) {
          labels.push(name || String(c));
          data.push(count);
        }
      }
      const chart = charts[q - 1];
      if (chart) {
        chart.data.labels = labels;
        chart.data.datasets[0].data = data;
        chart.update();
      }
    }
  }

  function showSnapshot(snapshot) {
    const { status, totals } = snapshot;
    show(status);
    show(totals);
    document.getElementById("lamp-feedBlocked").classList.toggle("on", status.feedBlocked);
    document.getElementById("lamp-qualityAlarm").classList.toggle("on", status.qualityAlarm);
    showCalibres(totals);
    document.getElementById("takenAt").textContent = status.takenAt.replace("T", " ");
    document.body.dataset.takenAt = status.takenAt;
  }

  // A line about the connection; none while snapshots arrive.
  function showConnection(source, lost) {
    const line = document.getElementById("connection");
    line.hidden = source === null;
    if (source === null)
      return;
    line.dataset.text = source;
    line.textContent = Orv.t(source);
    line.classList.toggle("lost", lost);
  }

  // Connects, and connects again after the server went away: soon at first, then every 10 s.
  function connect(delay) {
    const scheme = location.protocol === "https:" ? "wss://" : "ws://";
    const socket = new WebSocket(scheme + location.host + "/api/v1/live");
    let received = false;
    socket.onmessage = (event) => {
      if (!received)
        showConnection(null, false);
      received = true;
      showSnapshot(JSON.parse(event.data));
    };
    socket.onopen = () => showConnection("Nessuna lettura finora", false);
    socket.onclose = (event) => {
      // 1008: the server wants a login first.
      if (event.code === 1008) {
        location.assign("/login");
        return;
      }
      showConnection("Collegamento perso: nuovo tentativo tra poco", true);
      const next = received ? 1000 : Math.min(delay * 2, 10000);
      setTimeout(() => connect(next), next);
    };
  }

  Orv.ready.then(() => {
    buildTotals();
    buildCalibres();
    connect(500);
  });
})();
