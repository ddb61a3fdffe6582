// What the H5 pages share: talking to the app that shows them (its script bridge) and
// the "#/route?query" addresses of single-page H5 apps.
(function () {
  'use strict';
  var serial = 0;
  var H5 = {
    // Whether the page runs inside the app.
    inApp: function () {
      return !!(window.webkit && window.webkit.messageHandlers);
    },
    // Posts a message to the app; false outside the app.
    post: function (name, body) {
      if (!H5.inApp()) return false;
      window.webkit.messageHandlers[name].postMessage(body === undefined ? {} : body);
      return true;
    },
    // Posts a message with a one-off callback; resolves with the argument the app passes
    // (undefined for none), or with undefined after the wait when no answer comes.
    ask: function (name, body, waitMs) {
      return new Promise(function (resolve) {
        var callback = '__h5_answer_' + (++serial);
        var timer = setTimeout(function () { delete window[callback]; resolve(undefined); }, waitMs || 3000);
        window[callback] = function (value) { clearTimeout(timer); delete window[callback]; resolve(value); };
        var message = Object.assign({}, body || {}, { callback: callback });
        if (!H5.post(name, message)) { clearTimeout(timer); delete window[callback]; resolve(undefined); }
      });
    },
    // The path and the query of the address's "#/path?query" part.
    route: function () {
      var hash = location.hash.replace(/^#/, '');
      var q = hash.indexOf('?');
      var path = q < 0 ? hash : hash.substring(0, q);
      var query = new URLSearchParams(q < 0 ? '' : hash.substring(q + 1));
      return { path: path || '/', query: query };
    },
    // Shows the section whose data-route matches the route's path (or the first one).
    showRoute: function () {
      var path = H5.route().path;
      var sections = document.querySelectorAll('section[data-route]');
      var match = null;
      sections.forEach(function (s) { if (s.getAttribute('data-route') === path) match = s; });
      sections.forEach(function (s) { s.classList.toggle('shown', s === (match || sections[0])); });
    },
    text: function (id, value) {
      var element = document.getElementById(id);
      if (element) element.textContent = value;
    }
  };
  window.H5 = H5;
  window.addEventListener('hashchange', function () { if (document.querySelector('section[data-route]')) H5.showRoute(); });
  document.addEventListener('DOMContentLoaded', function () { if (document.querySelector('section[data-route]')) H5.showRoute(); });
})();
